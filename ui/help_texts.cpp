// Placeholder until the comment table lands.
#include "ui/help_texts.h"
namespace korvel {
std::span<const HelpCommentText> AllHelpComments() { return {}; }
const HelpCommentText* FindHelpComment(int) { return nullptr; }
}  // namespace korvel
