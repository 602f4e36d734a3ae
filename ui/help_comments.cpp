// Help comments: one to four lines in the comment's own colour.
#include "ui/help_comments.h"

#include "ui/help_texts.h"

namespace korvel {

void DrawHelpComment(Painter& painter, int number, int uiLanguage) {
  const HelpCommentText* comment = FindHelpComment(number);
  if (comment == nullptr) return;
  const bool english = uiLanguage == 2;
  if (english && comment->language == HelpLanguage::JapaneseOnly) return;
  if (!english && comment->language == HelpLanguage::EnglishOnly) return;
  painter.SelectFont({FaceKind::Label, 12});
  painter.SetTextColor(comment->color);
  const auto& lines = english ? comment->english : comment->japanese;
  for (int k = 0; k < comment->lineCount; ++k) {
    painter.TextOut(120, 708 + 14 * k, lines[static_cast<std::size_t>(k)]);
  }
}

}  // namespace korvel
