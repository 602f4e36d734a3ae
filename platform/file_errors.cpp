// File failure reasons in the interface language.
#include "platform/file_errors.h"

#include <cerrno>
#include <cstring>
#include <string_view>

namespace korvel {
namespace {

// One errno value with its reason in each interface language.
struct KnownError {
  int code;
  std::string_view japanese;
  std::string_view english;
};

// The lookup takes the first entry whose code matches, so the order decides only if two codes
// share a value.
constexpr KnownError kKnownErrors[] = {
    {ENOSPC, "ディスクに空きがありません", "the disk is full"},
    {EDQUOT, "ディスクの割り当てを超えました", "the disk quota is used up"},
    {EFBIG, "ファイルが大きすぎます", "the file is too large"},
    {EACCES, "書き込みまたは読み込みが許可されていません", "permission denied"},
    {EPERM, "この操作は許可されていません", "the operation is not permitted"},
    {EROFS, "読み出し専用の場所です", "the place is read-only"},
    {ENOENT, "ファイルまたはフォルダがありません", "no such file or folder"},
    {ENOTDIR, "途中にフォルダでないものがあります", "a part of the path is not a folder"},
    {EISDIR, "フォルダです", "it is a folder"},
    {ENAMETOOLONG, "名前が長すぎます", "the name is too long"},
    {EIO, "読み書きの装置でエラーが起きました", "an input/output error occurred"},
    {ELOOP, "シンボリックリンクが循環しているか、多すぎます",
     "the symbolic links go round in a loop, or too many follow each other"},
};

}  // namespace

std::string DescribeSystemError(int code, Language language) {
  for (const KnownError& known : kKnownErrors) {
    // Pick is given both texts and the language, and its choice is copied into the returned
    // string.
    if (known.code == code) return std::string(Pick(language, known.japanese, known.english));
  }
  // An errno not listed above falls back to the C library's own wording, whatever the interface
  // language.
  return std::strerror(code);
}

std::string ReadOnlyTargetReason(Language language) {
  return std::string(Pick(language, "書き込みが許されていない(読み出し専用の)ファイルです",
                          "the file is read-only"));
}

}  // namespace korvel
