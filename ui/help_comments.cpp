// Help comments: one to four lines in the comment's own colour.
#include "ui/help_comments.h"

#include "ui/help_texts.h"
#include "ui/layout.h"

namespace korvel {

void DrawHelpComment(Painter& painter, int number, Language language) {
  const HelpCommentText* comment = FindHelpComment(number);
  // When no comment has this number, nothing is drawn.
  if (comment == nullptr) return;
  const bool english = language == Language::English;
  // A one-language comment is skipped in the other language, so the caller passes the number that
  // matches that language.
  if (english && comment->language == HelpLanguage::JapaneseOnly) return;
  if (!english && comment->language == HelpLanguage::EnglishOnly) return;
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(comment->color);
  const auto& lines = english ? comment->english : comment->japanese;
  // Only the first lineCount entries of the chosen language are drawn, each on its own row.
  for (int k = 0; k < comment->lineCount; ++k) {
    painter.TextOut(kCommentLeft, kCommentTop + kCommentLineHeight * k,
                    lines[static_cast<std::size_t>(k)]);
  }
}

bool TakeCommentRequest(SharedState& shared, CommentRequest request) {
  // A pending request for a different comment is left in place for its own taker.
  if (shared.PageCommentRequest != request) return false;
  // Clearing to None answers the request, so a second call in the same paint returns false.
  shared.PageCommentRequest = CommentRequest::None;
  return true;
}

}  // namespace korvel
