// Each page that ends a history, with the reason the save-as dialog gives.
#include "app/history_pages.h"

#include <array>
#include <string_view>

#include "ui/shared_state.h"

namespace korvel {
namespace {

struct PageEnd {
  int pageId;
  std::string_view japanese;
  std::string_view english;
};

constexpr std::array<PageEnd, 1> kPageEnds{{
    {kPageGamon, "画紋の構成には文字が描かれています",
     "the Gamon composition has labels drawn into it"},
}};

}  // namespace

std::optional<HistoryEnd> PageEndsHistory(int pageId) {
  for (const PageEnd& end : kPageEnds) {
    if (end.pageId == pageId)
      return HistoryEnd{std::string(end.japanese), std::string(end.english)};
  }
  return std::nullopt;
}

}  // namespace korvel
