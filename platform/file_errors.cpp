// File failure reasons and messages.
#include "image/file_errors.h"

#include <cerrno>
#include <cstring>

#include "image/bmp_files.h"

namespace korvel {
namespace {

struct KnownError {
  int code;
  std::string_view japanese;
  std::string_view english;
};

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
};

std::string FileLine(Language language, std::string_view path, std::string_view reason) {
  std::string line(Pick(language, "ファイル: ", "File: "));
  line += path;
  line += Pick(language, "\n理由: ", "\nReason: ");
  line += reason;
  return line;
}

void ShowFailure(WindowHost& host, Language language, std::string_view caption,
                 std::string_view fixedText, std::string_view englishSentence,
                 std::string_view path, std::string_view reason) {
  std::string text(fixedText);
  if (language == Language::English) {
    text += "\n";
    text += englishSentence;
  }
  text += "\n";
  text += FileLine(language, path, reason);
  host.ShowMessageBox(caption, text, MessageBoxStyle::Ok, false);
}

}  // namespace

std::string DescribeSystemError(int code, Language language) {
  for (const KnownError& known : kKnownErrors) {
    if (known.code == code) return std::string(Pick(language, known.japanese, known.english));
  }
  return std::strerror(code);
}

std::string ReadOnlyTargetReason(Language language) {
  return std::string(Pick(language, "書き込みが許されていない(読み出し専用の)ファイルです",
                          "the file is read-only"));
}

std::string ShortKeepFileReason(long long size, Language language) {
  const std::string bytes = std::to_string(size);
  if (language == Language::English) {
    return "the file holds only " + bytes + " bytes, less than a whole canvas picture";
  }
  return "ファイルが短すぎます(" + bytes + " バイト、画像一枚分に足りません)";
}

void ShowWriteFailure(WindowHost& host, Language language, std::string_view path,
                      std::string_view reason) {
  ShowFailure(host, language, kWriteFailedCaption, kWriteFailedText,
              "Writing the picture file failed.", path, reason);
}

void ShowReadFailure(WindowHost& host, Language language, std::string_view path,
                     std::string_view reason) {
  ShowFailure(host, language, kReadFailedCaption, kReadFailedText, "Reading the keep file failed.",
              path, reason);
}

}  // namespace korvel
