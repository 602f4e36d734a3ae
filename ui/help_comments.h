// Drawing a help comment under the image, and the tables that map a page's
// help topics to their comments.
#pragma once

#include <span>

#include "platform/language.h"
#include "platform/painter.h"
#include "ui/shared_state.h"

namespace korvel {

// Draws comment `number` in the given language at (120, 708 + 14k) in the height-12 label font. A
// comment that exists only in the other language draws nothing.
void DrawHelpComment(Painter& painter, int number, Language language);

// Whether the next paint was asked for this comment; if so the request is
// answered (no comment is asked for any more).
bool TakeCommentRequest(SharedState& shared, CommentRequest request);

// One help topic of a page and its comment in each language (the same
// number where one text serves both).
template <class Topic>
struct TopicComment {
  Topic topic;
  int japanese;
  int english;
};

// Draws the comment of `topic` in the given language; a topic the table
// lacks draws nothing.
template <class Topic>
void DrawTopicComment(Painter& painter, std::span<const TopicComment<Topic>> table, Topic topic,
                      Language language) {
  for (const TopicComment<Topic>& comment : table) {
    if (comment.topic != topic) continue;
    DrawHelpComment(painter, language == Language::English ? comment.english : comment.japanese,
                    language);
  }
}

// A page's introduction: the request that asks for it and its comment.
struct Introduction {
  CommentRequest request;
  int comment;
};

constexpr int kCalculatorComment = 14;

// The comments of a page with the calculator: its introduction or the
// calculator's comment when one is asked for (either drops the topic),
// then the topic's comment. Both the request and the topic are answered.
template <class Topic>
void DrawCalculatorPageComments(Painter& painter, SharedState& shared, Introduction introduction,
                                std::span<const TopicComment<Topic>> table, Topic& topic) {
  if (TakeCommentRequest(shared, introduction.request)) {
    topic = Topic::None;
    DrawHelpComment(painter, introduction.comment, shared.UiLanguage);
  }
  if (TakeCommentRequest(shared, CommentRequest::Calculator)) {
    topic = Topic::None;
    DrawHelpComment(painter, kCalculatorComment, shared.UiLanguage);
  }
  DrawTopicComment<Topic>(painter, table, topic, shared.UiLanguage);
  topic = Topic::None;
}

}  // namespace korvel
