/*
 * Checks one script line's words and turns them into a ScriptCommand. read() finds the verb in a
 * table, checks the number of words against it, then passes verbs with arguments of their own form
 * to a helper; the others keep at most one word, as the name. The helpers index `words` without
 * checking its size, so they must run after that count check. Nothing is kept between lines: a
 * refusal is nullopt with the reason in `error`, which callers pass in empty.
 */
#include "script/ScriptLineReader.h"

#include <array>
#include <string_view>

#include "script/NumberParser.h"

namespace fb {

namespace {
// The limits count the words after the verb, so `call` with 1 to 2 is two or three words in all.
// The usage text serves only the message for a wrong count.
struct VerbForm {
  std::string_view word;
  Verb verb;
  std::string_view usage;  // what follows the verb
  std::size_t minArgs;
  std::size_t maxArgs;
};

// `dump` is listed as DumpObject, and dump() picks the exact verb from the word after it. For
// parsing, a verb that takes nothing or one plain name needs just a row here; one with other
// arguments also needs a branch in read().
constexpr std::array<VerbForm, 22> kVerbs{{
    {"click", Verb::Click, "NAME", 1, 1},
    {"call", Verb::Call, "CLASS.OPERATION [ARG]", 1, 2},
    {"enter", Verb::Enter, "NAME", 1, 1},
    {"hit", Verb::Hit, "NAME", 1, 1},
    {"set-pref", Verb::SetPref, "int|float|string KEY VALUE", 3, 3},
    {"delete-pref", Verb::DeletePref, "KEY", 1, 1},
    {"online", Verb::Online, "", 0, 0},
    {"offline", Verb::Offline, "", 0, 0},
    {"dump", Verb::DumpObject,
     "prefs|bus|status|traffic|sounds|panels|quality|bridge|ads|fps|frames|ui|drive|NAME", 1, 1},
    {"ad-close", Verb::AdClose, "", 0, 0},
    {"drive", Verb::Drive, "THROTTLE STEER BRAKE", 3, 3},
    {"load", Verb::Load, "SCENE", 1, 1},
    {"screenshot", Verb::Screenshot, "FILE", 1, 1},
    {"key-down", Verb::KeyDown, "KEY", 1, 1},
    {"key-up", Verb::KeyUp, "KEY", 1, 1},
    {"mouse-down", Verb::MouseDown, "X Y", 2, 2},
    {"mouse-up", Verb::MouseUp, "X Y", 2, 2},
    {"mouse-move", Verb::MouseMove, "X Y", 2, 2},
    {"pick", Verb::Pick, "X Y", 2, 2},
    {"locate", Verb::Locate, "NAME", 1, 1},
    {"resize", Verb::Resize, "W H", 2, 2},
    {"quit", Verb::Quit, "", 0, 0},
}};

// The match is exact, capitals included. The pointer leads into the static table, so it stays
// valid after the call.
const VerbForm* findVerb(std::string_view word) {
  for (const VerbForm& form : kVerbs) {
    if (form.word == word) return &form;
  }
  return nullptr;
}

// A control's value, or nullopt with `error` set when it is not a number in its range.
std::optional<float> control(const ScriptWord& word, const char* name, float low,
                             std::string& error) {
  // `low` is -1 for throttle and steer and 0 for brake, and the top is 1 for all three. Both ends
  // are allowed: a brake of 0 or 1 passes, -0.1 is refused.
  std::optional<float> value = NumberParser::real32(word.text);
  if (value && *value >= low && *value <= 1.0f) return value;
  error = "bad " + std::string(name) + " '" + word.text + "': expected a number from " +
          (low < 0.0f ? "-1" : "0") + " to 1";
  return std::nullopt;
}

// What `op` takes from the line's argument word, or nullopt with `error` set. Any word is a
// string; an int is a whole number, unquoted.
std::optional<OpArg> argumentFor(const Operation& op, const ScriptWord* word, std::string& error) {
  // The accepted pairs are no word for None, any word for String, and an unquoted whole number for
  // Int. Whatever is left falls through to the refusal, such as a word given to an operation that
  // takes none.
  if (!word && op.takes() == ArgKind::None) return OpArg{};
  if (word && op.takes() == ArgKind::String) return OpArg(word->text);
  std::optional<std::int32_t> number =
      word && !word->quoted ? NumberParser::int32(word->text) : std::nullopt;
  if (number && op.takes() == ArgKind::Int) return OpArg(*number);
  std::string got = "no argument";
  // Quoted words keep their quotes in the message, so a refused "5" is told apart from a plain 5.
  if (word) got = word->quoted ? "'\"" + word->text + "\"'" : "'" + word->text + "'";
  error = op.refusal(got);
  return std::nullopt;
}

// Gives the form in single quotes, as in 'drive THROTTLE STEER BRAKE'; a verb without arguments
// gives just 'quit', with no space after it.
std::string formOf(const VerbForm& form) {
  std::string text = "'" + std::string(form.word);
  if (!form.usage.empty()) text += " " + std::string(form.usage);
  return text + "'";
}
}  // namespace

std::optional<ScriptCommand> ScriptLineReader::read(const std::vector<ScriptWord>& words,
                                                    const ClassRegistry* classes,
                                                    std::string& error) {
  // This comes before words[0] is read and before 1 is taken from the size, which would wrap round
  // on an empty list.
  if (words.empty()) {
    error = "a time with no verb after it";
    return std::nullopt;
  }
  const VerbForm* form = findVerb(words[0].text);
  if (!form) {
    error = "unknown verb '" + words[0].text + "'";
    return std::nullopt;
  }
  std::size_t args = words.size() - 1;
  // `drive 1 0` has 2 words where 3 are needed, so the message is "expected 'drive THROTTLE STEER
  // BRAKE', got 2 words after 'drive'".
  if (args < form->minArgs || args > form->maxArgs) {
    error = "expected " + formOf(*form) + ", got " + std::to_string(args) +
            (args == 1 ? " word" : " words") + " after '" + words[0].text + "'";
    return std::nullopt;
  }
  if (form->verb == Verb::Call) return call(words, classes, error);
  if (form->verb == Verb::SetPref) return setPref(words, error);
  if (form->verb == Verb::Drive) return drive(words, error);
  if (form->verb == Verb::DumpObject) return dump(words);
  if (form->verb == Verb::MouseDown || form->verb == Verb::MouseUp ||
      form->verb == Verb::MouseMove || form->verb == Verb::Pick) {
    return mouse(form->verb, words, error);
  }
  if (form->verb == Verb::Resize) return resize(words, error);
  // The verbs left here take no word or one, and that word is kept unchecked as the name.
  ScriptCommand command;
  command.verb = form->verb;
  if (args == 1) command.name = words[1].text;
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::call(const std::vector<ScriptWord>& words,
                                                    const ClassRegistry* classes,
                                                    std::string& error) {
  const std::string& target = words[1].text;
  std::size_t dot = target.find('.');
  // Both sides of the first dot must have text: "Foo.Bar" has its dot at 3 and gives Foo and Bar,
  // while "FooBar", ".Bar" and "Foo." are refused. Later dots stay in the operation's name.
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size()) {
    error = "expected CLASS.OPERATION after 'call', got '" + target + "'";
    return std::nullopt;
  }
  ScriptCommand command;
  command.verb = Verb::Call;
  command.name = target.substr(0, dot);
  command.operation = target.substr(dot + 1);
  if (words.size() == 3) {
    // A quoted word is always a string, so "5" can reach an operation that takes text.
    const ScriptWord& arg = words[2];
    std::optional<std::int32_t> number = arg.quoted ? std::nullopt : NumberParser::int32(arg.text);
    // This type is guessed from the word alone and stands only when the operation is not known
    // yet. A plain 5 becomes an int and "5" in quotes a string.
    command.argument = number ? OpArg(*number) : OpArg(arg.text);
  }
  // A class or operation not known yet is looked up when the line runs, as other names are.
  const ClassInfo* info = classes ? classes->find(command.name) : nullptr;
  const Operation* op = info ? info->find(command.operation) : nullptr;
  // The guessed argument goes out as it is; ScriptRunner::call() checks it against the operation
  // when the line runs.
  if (!op) return command;
  // A known operation decides the type instead, so a plain 5 reaches one that takes a string as
  // the text "5", not as a number.
  std::optional<OpArg> argument = argumentFor(*op, words.size() == 3 ? &words[2] : nullptr, error);
  if (!argument) return std::nullopt;
  command.argument = std::move(*argument);
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::setPref(const std::vector<ScriptWord>& words,
                                                       std::string& error) {
  const std::string& type = words[1].text;
  const std::string& text = words[3].text;
  ScriptCommand command;
  command.verb = Verb::SetPref;
  command.name = words[2].text;
  if (type == "string") {
    command.value = text;
  } else if (type == "int") {
    std::optional<std::int32_t> value = NumberParser::int32(text);
    // The type of the number stored here picks the variant's alternative, and through it whether
    // the runner writes an int or a float: `int KEY 5` and `float KEY 5` are different prefs.
    if (value) command.value = *value;
    if (!value) error = "bad int '" + text + "': expected a whole number that fits 32 bits";
  } else if (type == "float") {
    std::optional<float> value = NumberParser::real32(text);
    if (value) command.value = *value;
    if (!value) error = "bad float '" + text + "': expected a finite number";
  } else {
    error = "unknown pref type '" + type + "': expected int, float or string";
  }
  // Success is judged by `error` alone, so it must be empty when this method is entered;
  // Script::parse() hands in a fresh string for each line.
  if (!error.empty()) return std::nullopt;
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::drive(const std::vector<ScriptWord>& words,
                                                     std::string& error) {
  std::optional<float> throttle = control(words[1], "throttle", -1.0f, error);
  // Each control is read only if the one before it was good, so `error` keeps the first problem.
  // With `0.5 2 0` the steer is refused and the brake is not looked at.
  std::optional<float> steer = throttle ? control(words[2], "steer", -1.0f, error) : std::nullopt;
  std::optional<float> brake = steer ? control(words[3], "brake", 0.0f, error) : std::nullopt;
  if (!brake) return std::nullopt;
  ScriptCommand command;
  command.verb = Verb::Drive;
  command.drive = DriveInput{*throttle, *steer, *brake};
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::mouse(Verb verb,
                                                     const std::vector<ScriptWord>& words,
                                                     std::string& error) {
  std::optional<float> x = NumberParser::real32(words[1].text);
  std::optional<float> y = NumberParser::real32(words[2].text);
  // Fractions are allowed, so 10.5 is a valid place. There is no upper limit here, since the
  // window's size is not known while the script is read.
  if (!x || !y || *x < 0.0f || *y < 0.0f) {
    error = "bad place '" + words[1].text + " " + words[2].text +
            "': expected window pixels, 0 or more";
    return std::nullopt;
  }
  ScriptCommand command;
  command.verb = verb;
  command.x = *x;
  command.y = *y;
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::resize(const std::vector<ScriptWord>& words,
                                                      std::string& error) {
  std::optional<std::int32_t> w = NumberParser::int32(words[1].text);
  std::optional<std::int32_t> h = NumberParser::int32(words[2].text);
  // Whole numbers only, and both limits are allowed: 1 and 16384 pass, 0 and 16385 do not.
  if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
    error = "bad size '" + words[1].text + " " + words[2].text +
            "': expected a width and a height in whole pixels, 1 to 16384";
    return std::nullopt;
  }
  ScriptCommand command;
  command.verb = Verb::Resize;
  // A float holds every whole number up to 16384 exactly, so the runner's cast back to int returns
  // the same size.
  command.x = static_cast<float>(*w);
  command.y = static_cast<float>(*h);
  return command;
}

std::optional<ScriptCommand> ScriptLineReader::dump(const std::vector<ScriptWord>& words) {
  ScriptCommand command;
  const ScriptWord& what = words[1];
  // The object dump is the default, and a keyword below replaces it. A word that matches none, a
  // misspelt keyword included, is therefore taken as an object's name and fails only when the line
  // runs and no such object is found.
  command.verb = Verb::DumpObject;
  command.name = what.text;
  // Quoting a name dumps the object of that name even when it is a dump keyword.
  if (what.quoted) return command;
  if (what.text == "prefs") command.verb = Verb::DumpPrefs;
  if (what.text == "bus") command.verb = Verb::DumpBus;
  if (what.text == "status") command.verb = Verb::DumpStatus;
  if (what.text == "traffic") command.verb = Verb::DumpTraffic;
  if (what.text == "sounds") command.verb = Verb::DumpSounds;
  if (what.text == "panels") command.verb = Verb::DumpPanels;
  if (what.text == "quality") command.verb = Verb::DumpQuality;
  if (what.text == "bridge") command.verb = Verb::DumpBridge;
  if (what.text == "ads") command.verb = Verb::DumpAds;
  if (what.text == "fps") command.verb = Verb::DumpFps;
  if (what.text == "frames") command.verb = Verb::DumpFrames;
  if (what.text == "allocations") command.verb = Verb::DumpAllocations;
  if (what.text == "ui") command.verb = Verb::DumpUi;
  if (what.text == "drive") command.verb = Verb::DumpDrive;
  return command;
}

}  // namespace fb
