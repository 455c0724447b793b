#include <cstddef>
#include <string>
#include <string_view>

#include "common/runlog.h"
#include "files/textfile.h"
#include "ruvo.h"
#include "textformat/filetext.h"

namespace {

// Width of the keyword field: " = " starts in column 54 and the value in
// column 57 for every name of up to 50 characters.
constexpr std::size_t kKeywordField = 50;

enum class Keywords { kAll, kGiven };

struct Layout {
  Keywords keywords;
  bool dateLine;
  std::string_view lineEnd;
  bool processedNote = false; // the processed model's caveat on turned walls
};

// "   ", the name padded with blanks to the keyword field, " = ", the value
// text and the line end, appended to `out`; a longer name is followed by " = "
// directly.
void AppendKeywordLine(const std::string &keyword, const KeywordValue &value,
                       const std::string_view end, std::string &out) {
  // The line up to its value for an empty name; the name goes over its blanks.
  static const std::string kLineStart = "   " + std::string(kKeywordField, ' ') + " = ";
  if (keyword.size() <= kKeywordField) {
    const std::size_t start = out.size();
    out += kLineStart;
    keyword.copy(&out[start + 3], keyword.size());
  } else {
    out += "   ";
    out += keyword;
    out += " = ";
  }
  value.AppendTextTo(out);
  out += end;
}

bool IsWritten(const KeywordValue &value, const Keywords keywords) {
  return keywords == Keywords::kAll || (value.Given() && !value.TextEmpty());
}

// The text of INTERFACE-VERSION of the first object; empty when there is none.
std::string VersionText(const RUVO &store) {
  if (store.objects.empty())
    return std::string();
  const KeywordMap &keys = store.objects.front().keys;
  const auto found = keys.find("INTERFACE-VERSION");
  return found == keys.end() ? std::string() : found->second.Text();
}

// The date and time of Ahora without its own line end.
std::string DateText() {
  std::string date = Ahora();
  if (!date.empty() && date.back() == '\n')
    date.pop_back();
  return date;
}

// The model file: five header lines (four without the date), then every
// object with the keywords its class defines, in keyword-name order, once per
// definition of the name.
std::string ModelText(const RUVO &store, const Layout &layout) {
  const std::string end(layout.lineEnd);
  std::string out = "$ " + end;
  out += "$ Version " + VersionText(store) + end;
  if (layout.dateLine)
    out += "$ Date " + DateText() + end;
  out += "$ Notional input file for KORVAL " + end;
  if (layout.processedNote) {
    out += "$ The processed model: each WALL's ORIENTATION is already turned by the " + end;
    out += "$ GENERAL object's BUILD-ORIENTATION, which it still holds; run as an input, " + end;
    out += "$ it turns the walls a second time (set BUILD-ORIENTATION = 0 first). " + end;
  }
  out += "$ " + end;
  for (const BObject &object : store.objects) {
    out += "\"" + object.name + "\" = " + object.classname + "   " + end;
    for (const auto &[keyword, value] : object.keys) {
      if (!IsWritten(value, layout.keywords))
        continue;
      const std::size_t definitions = store.KeywordRows(object, keyword).size();
      for (std::size_t i = 0; i < definitions; ++i)
        AppendKeywordLine(keyword, value, layout.lineEnd, out);
    }
    out += "   .." + end;
  }
  return out;
}

} // namespace

void RUVO::Write_INP(const std::string &path) const {
  WriteFileText(path, ModelText(*this, {Keywords::kAll, true, kCrLf}));
}

void RUVO::Write_INP_MOD(const std::string &path) const {
  WriteFileText(path, ModelText(*this, {Keywords::kGiven, true, kCrLf, true}));
}

std::string RUVO::String_INP_MOD() const {
  return ModelText(*this, {Keywords::kGiven, false, "\n"});
}
