// Reading a session script into commands, with a message for the first bad line.
#include "platform/headless/replay_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <deque>

#include "platform/export_names.h"

namespace korvel {
namespace fs = std::filesystem;
namespace {

// The shape of a command's arguments; it picks the branch in ReadArguments, or ReadSaveAnswer for
// SaveAnswer.
enum class Arguments { None, Point, Path, SaveAnswer, Answer, Key, ShotFile };

struct Syntax {
  std::string_view name;
  ReplayCommandKind kind;
  Arguments arguments;
  std::string_view usage;
};

// Looked up by an exact, case-sensitive match on the line's first word; usage is the text after
// "expected" in the error for a line whose arguments do not fit.
constexpr std::array kSyntax{
    Syntax{"start", ReplayCommandKind::Start, Arguments::None, "start"},
    Syntax{"open", ReplayCommandKind::OpenAnswer, Arguments::Path, "open PATH | open cancel"},
    Syntax{"save", ReplayCommandKind::SaveAnswer, Arguments::SaveAnswer,
           "save PATH [full] [quality=N] [recipe] | save cancel"},
    Syntax{"answer", ReplayCommandKind::BoxAnswer, Arguments::Answer, "answer yes|no|ok"},
    Syntax{"click", ReplayCommandKind::Click, Arguments::Point,
           "click X Y, whole numbers from -32768 to 32767"},
    Syntax{"down", ReplayCommandKind::Down, Arguments::Point,
           "down X Y, whole numbers from -32768 to 32767"},
    Syntax{"up", ReplayCommandKind::Up, Arguments::Point,
           "up X Y, whole numbers from -32768 to 32767"},
    Syntax{"rclick", ReplayCommandKind::RightClick, Arguments::Point,
           "rclick X Y, whole numbers from -32768 to 32767"},
    Syntax{"move", ReplayCommandKind::Move, Arguments::Point,
           "move X Y, whole numbers from -32768 to 32767"},
    Syntax{"key", ReplayCommandKind::Key, Arguments::Key, "key enter | key other"},
    Syntax{"expose", ReplayCommandKind::Expose, Arguments::None, "expose"},
    Syntax{"close", ReplayCommandKind::Close, Arguments::None, "close"},
    Syntax{"shot", ReplayCommandKind::Shot, Arguments::ShotFile, "shot FILE (.png or .ppm)"},
};

// '\r' counts as blank so that lines of a CRLF script, split on '\n' only, lose their trailing
// carriage return when trimmed.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// '#' starts a comment at the start of a line or after a blank, so a file
// name such as "photo#2.bmp" stays whole.
std::string_view WithoutComment(std::string_view line) {
  // "click 1 2 # note" loses its comment, while in "shot a#b.png" the '#' follows 'a' and stays.
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || IsBlank(line[i - 1]))) return line.substr(0, i);
  }
  return line;
}

// The words are views into s, so they last only as long as the text behind s. For example, "
// click  3 4 " gives "click", "3" and "4".
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  while (!(s = Trim(s)).empty()) {
    const auto end = std::find_if(s.begin(), s.end(), IsBlank);
    words.push_back(s.substr(0, static_cast<std::size_t>(end - s.begin())));
    s.remove_prefix(words.back().size());
  }
  return words;
}

// from_chars takes a leading '-' but not a '+' or a blank, and the whole word must be read: "12px"
// is refused. A value too large for int also fails here, before the range check.
std::optional<int> Coordinate(std::string_view word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  if (value < kMinCoordinate || value > kMaxCoordinate) return std::nullopt;
  return value;
}

std::string Lowercase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Fills the command's arguments from the rest of the line; false when they
// do not fit the command.
bool ReadArguments(const Syntax& syntax, std::string_view rest, const fs::path& startFolder,
                   ReplayCommand& command) {
  const std::vector<std::string_view> words = Words(rest);
  switch (syntax.arguments) {
    case Arguments::None:
      return words.empty();
    case Arguments::Point: {
      if (words.size() != 2) return false;
      const auto x = Coordinate(words[0]);
      const auto y = Coordinate(words[1]);
      // Both values are stored even when one fails; the caller discards the command when this
      // returns false.
      command.x = x.value_or(0);
      command.y = y.value_or(0);
      return x && y;
    }
    case Arguments::Answer:
      if (words.size() != 1) return false;
      // "ok" writes nothing, so the answer keeps the value the command was built with.
      if (words[0] == "yes") command.answer = MessageBoxAnswer::Yes;
      if (words[0] == "no") command.answer = MessageBoxAnswer::No;
      return words[0] == "yes" || words[0] == "no" || words[0] == "ok";
    case Arguments::Key:
      // The key is set before the word is checked; a bad word leaves kKeyOther, but the line is
      // refused.
      command.key = words.size() == 1 && words[0] == "enter" ? kKeyEnter : kKeyOther;
      return words.size() == 1 && (words[0] == "enter" || words[0] == "other");
    case Arguments::Path:
    case Arguments::SaveAnswer:
    case Arguments::ShotFile:
      break;
  }
  // A path is the rest of the line, spaces included; "cancel" is the Cancel button.
  const std::string_view text = Trim(rest);
  if (text.empty()) return false;
  // "cancel" leaves the path empty, which the dialog reads as Cancel. For shot it is a file name,
  // and then it fails the extension check below.
  if (syntax.arguments != Arguments::ShotFile && text == "cancel") return true;
  // Relative names are taken from startFolder; an absolute name replaces it, as std::filesystem's
  // operator/ does. For example, "/s" and "out/../a.png" give "/s/a.png".
  command.path = (startFolder / fs::path(std::string(text))).lexically_normal();
  if (syntax.arguments != Arguments::ShotFile) return true;
  const std::string extension = Lowercase(command.path->extension().string());
  return extension == ".png" || extension == ".ppm";
}

// Only the "quality=" prefix is checked here; ReadChoiceWord reads the number.
bool IsChoiceWord(std::string_view word) {
  return word == "full" || word == "recipe" || word.starts_with("quality=");
}

// Why the name cannot be saved: a word after a picture name that is no
// choice, or an extension that names no type. A name without an extension
// is a BMP, as the dialog gives it one.
std::optional<std::string> NameProblem(std::string_view name) {
  // A known type, or no extension at all, is accepted; anything else gets a reason.
  if (TypeOfName(fs::path(std::string(name))) || fs::path(std::string(name)).extension().empty()) {
    return std::nullopt;
  }
  // Blanks are tried from the right, looking for a prefix that is a picture name. For example, in
  // "a.png fulll" the prefix "a.png" is one, so the rest names "fulll" as the unknown word. The
  // error falls back to the first extra word when every extra word looks like a choice.
  for (std::size_t blank = name.rfind(' '); blank != std::string_view::npos && blank > 0;
       blank = name.rfind(' ', blank - 1)) {
    if (TypeOfName(fs::path(std::string(Trim(name.substr(0, blank)))))) {
      const std::vector<std::string_view> extra = Words(name.substr(blank));
      const auto unknown = std::find_if_not(extra.begin(), extra.end(), IsChoiceWord);
      const std::string_view word = unknown != extra.end() ? *unknown : extra.front();
      return "unknown word \"" + std::string(word) + "\"; expected full, quality=N or recipe";
    }
  }
  // No prefix was a picture name, so the name's own extension is blamed.
  return "unknown extension \"" + fs::path(std::string(name)).extension().string() +
         "\"; expected .bmp, .png, .jpg or .jpeg";
}

// Sets one choice word; why it cannot be, when it cannot.
std::optional<std::string> ReadChoiceWord(std::string_view word, SaveChoices& choices,
                                          std::vector<std::string_view>& seen) {
  // For "quality=80", find gives 7 and the key is "quality="; for "full", find gives npos, npos +
  // 1 wraps to 0, the key is empty and the word itself is recorded.
  const std::string_view key = word.substr(0, word.find('=') + 1);
  // Any repeat is refused, even with an equal value: "quality=50 quality=50" fails.
  if (std::find(seen.begin(), seen.end(), key.empty() ? word : key) != seen.end()) {
    return "\"" + std::string(key.empty() ? word : key) + "\" is given twice";
  }
  seen.push_back(key.empty() ? word : key);
  if (word == "full") {
    choices.size = SaveSize::Full;
  } else if (word == "recipe") {
    choices.settings.recipeBeside = true;
  } else {
    // An empty number ("quality=") or a sign such as "+5" fails from_chars; leading zeros pass, so
    // "quality=050" is 50.
    const std::string_view number = word.substr(key.size());
    int quality = 0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), quality);
    if (error != std::errc() || end != number.data() + number.size() || quality < 1 ||
        quality > 100) {
      return "quality out of 1..100 in \"" + std::string(word) + "\"";
    }
    choices.settings.quality = quality;
  }
  return std::nullopt;
}

// A save answer: the name (the rest of the line, spaces included) and the
// choice words after it. Why it is no answer, when it is none.
std::optional<std::string> ReadSaveAnswer(std::string_view rest, const fs::path& startFolder,
                                          ReplayCommand& command) {
  const std::string_view text = Trim(rest);
  if (text.empty()) return "expected save PATH [full] [quality=N] [recipe] | save cancel";
  // A cancelled save leaves the path and the choices unset.
  if (text == "cancel") return std::nullopt;
  std::vector<std::string_view> words = Words(text);
  std::deque<std::string_view> choiceWords;
  // Choice words are peeled off the end, but at least one word stays for the name. "my pic.jpg
  // full quality=90" gives the name "my pic.jpg" and the choices full and quality=90; push_front
  // keeps their written order.
  while (words.size() > 1 && IsChoiceWord(words.back())) {
    choiceWords.push_front(words.back());
    words.pop_back();
  }
  // The name is a slice of text from its start to the end of its last word, so blanks inside it,
  // even doubled ones, are kept.
  const std::string_view name = text.substr(
      0, static_cast<std::size_t>(words.back().data() + words.back().size() - text.data()));
  if (std::optional<std::string> problem = NameProblem(name)) return problem;
  SaveChoices& choices = command.choices;
  // A name without an extension is a BMP, as the dialog would make it.
  choices.settings.type = TypeOfName(fs::path(std::string(name))).value_or(ExportType::Bmp);
  std::vector<std::string_view> seen;
  for (std::string_view word : choiceWords) {
    if (std::optional<std::string> problem = ReadChoiceWord(word, choices, seen)) return problem;
  }
  // seen holds the key "quality=", not the whole word, so this finds any quality given.
  const bool qualityGiven = std::find(seen.begin(), seen.end(), "quality=") != seen.end();
  if (qualityGiven && choices.settings.type != ExportType::Jpeg) {
    return "quality=N is for JPEG files (.jpg, .jpeg)";
  }
  // Refused here rather than left for the dialog to drop silently.
  if (choices.settings.recipeBeside && choices.size != SaveSize::Full) {
    return "the recipe is saved with the full size only; add full";
  }
  command.path = (startFolder / fs::path(std::string(name))).lexically_normal();
  return std::nullopt;
}

}  // namespace

namespace {

std::string Quoted(int lineNumber, std::string_view line) {
  return "line " + std::to_string(lineNumber) + " \"" + std::string(Trim(line)) + "\"";
}

// One non-blank line as a command, or why it is not one.
Result<ReplayCommand> ParseLine(int lineNumber, std::string_view line,
                                const fs::path& startFolder) {
  // The caller skips blank and comment-only lines, so Words(text) is never empty and front() is
  // safe.
  const std::string_view text = Trim(WithoutComment(line));
  const std::string_view name = Words(text).front();
  const auto syntax =
      std::find_if(kSyntax.begin(), kSyntax.end(), [&](const Syntax& s) { return s.name == name; });
  if (syntax == kSyntax.end()) {
    return Result<ReplayCommand>::Fail(Quoted(lineNumber, line) + ": unknown command \"" +
                                       std::string(name) + "\"");
  }
  ReplayCommand command;
  command.kind = syntax->kind;
  command.lineNumber = lineNumber;
  // The trimmed line, comment included, is kept so that later errors can quote it.
  command.line = std::string(Trim(line));
  if (syntax->arguments == Arguments::SaveAnswer) {
    const std::optional<std::string> problem =
        ReadSaveAnswer(text.substr(name.size()), startFolder, command);
    if (!problem) return Result<ReplayCommand>::Ok(std::move(command));
    return Result<ReplayCommand>::Fail(Quoted(lineNumber, line) + ": " + *problem);
  }
  if (!ReadArguments(*syntax, text.substr(name.size()), startFolder, command)) {
    return Result<ReplayCommand>::Fail(Quoted(lineNumber, line) + ": expected " +
                                       std::string(syntax->usage));
  }
  return Result<ReplayCommand>::Ok(std::move(command));
}

// Answers only fill queues, so they may come before the window exists.
bool AnswersAhead(ReplayCommandKind kind) {
  return kind == ReplayCommandKind::OpenAnswer || kind == ReplayCommandKind::SaveAnswer ||
         kind == ReplayCommandKind::BoxAnswer;
}

// Answers may be queued before the window exists; everything else needs it,
// and there is only one window to start.
std::optional<std::string> OutOfOrder(const ReplayCommand& command, bool started) {
  const std::string where = Quoted(command.lineNumber, command.line);
  if (command.kind == ReplayCommandKind::Start && started) {
    return where + ": the window is already started";
  }
  // For example, "click 1 2" before "start" is refused, while "answer yes" there is kept.
  if (command.kind != ReplayCommandKind::Start && !started && !AnswersAhead(command.kind)) {
    return where + ": comes before start; only open, save and answer may";
  }
  return std::nullopt;
}

std::vector<std::string_view> Lines(std::string_view text) {
  // A leading byte order mark is dropped so the first command word still matches the table.
  static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // With no '\n' left, find gives npos and min clamps it, so a last line without a newline is
    // still taken. A final '\n' adds no empty line, but "a\n\nb" gives "a", "" and "b".
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

}  // namespace

// Stops at the first bad line with its reason; the order rules are checked as each line is read,
// so a misplaced command fails even if every later line is valid.
Result<ReplayScript> ParseReplayScript(std::string_view text, const fs::path& startFolder) {
  ReplayScript script;
  bool started = false;
  const std::vector<std::string_view> lines = Lines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (Trim(WithoutComment(lines[i])).empty()) continue;
    // Line numbers start at 1 and count blank and comment lines, so they match the script as
    // written.
    Result<ReplayCommand> command = ParseLine(static_cast<int>(i) + 1, lines[i], startFolder);
    if (!command) return Result<ReplayScript>::Fail(command.error());
    if (auto problem = OutOfOrder(command.value(), started)) {
      return Result<ReplayScript>::Fail(*problem);
    }
    // Set after OutOfOrder so that the start line itself is checked as not yet started.
    started = started || command->kind == ReplayCommandKind::Start;
    script.commands.push_back(std::move(command.value()));
  }
  return Result<ReplayScript>::Ok(std::move(script));
}

}  // namespace korvel
