/*
 * Reads a JSON array of flat objects one row per call, copying just the strings that contain
 * escapes. Next opens the array, checks the separator and calls ReadRow, which takes keys and
 * values through ReadString and ReadNumber. They share pos_, the place in the text, and leave it
 * just past what they accepted. Cells are noted as offsets and become views when the row is whole;
 * those views last until the next row is read. The first fault ends the reading, so after a false
 * from Next the caller has to look at error() to tell a fault from the end.
 */
#include "game/data/JsonTableReader.h"

#include "engine/log/Utf8Text.h"

#include <cstdint>

namespace game {

namespace {

// JSON allows just these four blanks; isspace would also let form feeds and vertical tabs through.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Surrogate pairs are joined before this call, so cp is at most 0x10FFFF and four bytes are
// enough. For example, 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Judges by the first character alone, which is enough for a message: a misspelt "tru" is also
// called a boolean.
const char* ValueKind(char c) {
  switch (c) {
    case '[': return "array";
    case '{': return "object";
    case 't':
    case 'f': return "boolean";
    case 'n': return "null";
    default: return nullptr;
  }
}

}  // namespace

JsonTableReader::JsonTableReader(std::string_view text) : text_(text) {
  // A byte-order mark some editors put first.
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
}

void JsonTableReader::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

// Keeps the first fault and leaves the table name blank for the caller. The constant false lets a
// reading method fail and return in one statement.
bool JsonTableReader::Fail(int row, std::string column, std::string problem) {
  if (!error_) error_ = DataError{"", row, std::move(column), std::move(problem)};
  done_ = true;
  return false;
}

bool JsonTableReader::Syntax(const char* expected) {
  int line = 1;
  std::size_t lineStart = 0;
  const std::size_t at = pos_ < text_.size() ? pos_ : text_.size();
  for (std::size_t i = 0; i < at; ++i) {
    if (text_[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  // Built by appends: GCC 12 at -O3 misreads a chain of + here as an overlapping copy.
  std::string problem = "not valid JSON (line ";
  problem += std::to_string(line);
  problem += ", column ";
  problem += std::to_string(at - lineStart + 1);
  problem += ": expected ";
  problem += expected;
  problem += ", found ";
  if (pos_ < text_.size()) {
    problem += '\'';
    problem += text_[pos_];
    problem += '\'';
  } else {
    problem += "the end";
  }
  problem += ')';
  // Row 0, because the message already gives the place by line and column.
  return Fail(0, "", std::move(problem));
}

// The decoded flag says which store the offset counts in. Views into decoded_ end when ReadRow
// clears it for the next row.
std::string_view JsonTableReader::View(const Piece& p) const {
  return (p.decoded ? std::string_view(decoded_) : text_).substr(p.start, p.size);
}

bool JsonTableReader::ReadString(Piece& out) {
  ++pos_;  // the opening quote
  const std::size_t start = pos_;
  // Plain text is kept as a view; only a string with escapes is copied.
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '"') {
      out = {false, start, pos_ - start};
      ++pos_;
      return true;
    }
    if (c == '\\') break;
    // The cast matters where char is signed: bytes of 0x80 and above would be negative and pass
    // for control characters. A raw line break inside a string is refused here too.
    if (static_cast<unsigned char>(c) < 0x20) return Syntax("a printable character in a string");
    if (static_cast<unsigned char>(c) < 0x80) {
      ++pos_;
    } else {
      const std::size_t n = eng::Utf8SequenceLength(text_, pos_);
      // A length of 0 marks a bad sequence; going on with it would leave pos_ in place and loop
      // forever.
      if (n == 0) return Syntax("UTF-8 text");
      pos_ += n;
    }
  }
  if (pos_ >= text_.size()) return Syntax("'\"' to close the string");
  // At the first escape the string moves to decoded_, beginning with the plain part read so far.
  // Its size is set at the closing quote, when the decoded length is known.
  out = {true, decoded_.size(), 0};
  decoded_.append(text_.substr(start, pos_ - start));
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (c == '"') {
      out.size = decoded_.size() - out.start;
      ++pos_;
      return true;
    }
    if (static_cast<unsigned char>(c) < 0x20) return Syntax("a printable character in a string");
    if (c != '\\') {
      const std::size_t n = static_cast<unsigned char>(c) < 0x80 ? 1 : eng::Utf8SequenceLength(text_, pos_);
      if (n == 0) return Syntax("UTF-8 text");
      decoded_.append(text_.substr(pos_, n));
      pos_ += n;
      continue;
    }
    // A backslash as the last character of the text leaves the loop and is reported as an unclosed
    // string.
    if (++pos_ >= text_.size()) break;
    switch (text_[pos_++]) {
      case '"': decoded_ += '"'; break;
      case '\\': decoded_ += '\\'; break;
      case '/': decoded_ += '/'; break;
      case 'b': decoded_ += '\b'; break;
      case 'f': decoded_ += '\f'; break;
      case 'n': decoded_ += '\n'; break;
      case 'r': decoded_ += '\r'; break;
      case 't': decoded_ += '\t'; break;
      case 'u': {
        auto hex4 = [&](std::uint32_t& v) {
          if (pos_ + 4 > text_.size()) return false;
          v = 0;
          for (int i = 0; i < 4; ++i) {
            const int h = HexValue(text_[pos_ + static_cast<std::size_t>(i)]);
            if (h < 0) return false;
            v = v * 16 + static_cast<std::uint32_t>(h);
          }
          // Moves on just when four digits were good, so a bad digit is reported at the start of
          // the group.
          pos_ += 4;
          return true;
        };
        std::uint32_t cp = 0;
        if (!hex4(cp)) return Syntax("four hex digits after \\u");
        if (cp >= 0xDC00 && cp <= 0xDFFF) return Syntax("a high surrogate before a low one");
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          std::uint32_t low = 0;
          if (!text_.substr(pos_).starts_with("\\u")) return Syntax("a low surrogate after a high one");
          pos_ += 2;
          if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return Syntax("a low surrogate after a high one");
          // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(decoded_, cp);
        break;
      }
      default:
        // The switch has already stepped past the character, so step back to make the message show
        // it.
        --pos_;
        return Syntax("an escape such as \\n or \\u0041");
    }
  }
  return Syntax("'\"' to close the string");
}

bool JsonTableReader::ReadNumber(Piece& out) {
  const std::size_t start = pos_;
  auto digits = [&] {
    const std::size_t from = pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return pos_ > from;
  };
  // The caller has seen a '-' or a digit here, so this read needs no bounds check.
  if (text_[pos_] == '-') ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '0') {
    // A leading zero ends the whole part. For 012 the number is 0, and ReadRow then fails on the 1
    // where it expects ',' or '}'.
    ++pos_;
  } else if (!digits()) {
    return Syntax("a digit");
  }
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    if (!digits()) return Syntax("a digit after '.'");
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    if (!digits()) return Syntax("a digit in the exponent");
  }
  out = {false, start, pos_ - start};
  return true;
}

bool JsonTableReader::Begin() {
  started_ = true;
  SkipBlanks();
  if (pos_ >= text_.size()) return Syntax("a JSON value");
  if (text_[pos_] != '[') return Fail(0, "", "the table is not a JSON array");
  ++pos_;
  SkipBlanks();
  // For an empty array Close sets done_ and returns true, so Next stops without an error.
  if (pos_ < text_.size() && text_[pos_] == ']') return Close();
  return true;
}

bool JsonTableReader::Close() {
  ++pos_;
  SkipBlanks();
  if (pos_ < text_.size()) return Syntax("the end after the table");
  done_ = true;
  return true;
}

bool JsonTableReader::ReadRow() {
  // Counted before anything can fail, so a fault names its row from 1. A number above 0 also tells
  // Next that a separator is due.
  ++number_;
  decoded_.clear();
  pieces_.clear();
  row_.cells.clear();
  SkipBlanks();
  if (pos_ >= text_.size()) return Syntax("a row");
  if (text_[pos_] != '{') {
    // A valid kind of value in the wrong place is a fault of the row, as in [5]; anything else, as
    // in [x], is a syntax fault.
    if (text_[pos_] == '"' || text_[pos_] == '-' || IsDigit(text_[pos_]) || ValueKind(text_[pos_])) {
      return Fail(number_, "", "the row is not a JSON object");
    }
    return Syntax("a row");
  }
  ++pos_;
  SkipBlanks();
  // An empty object is a row without cells. It is handled before the loop because the loop demands
  // a column name, which also makes it refuse a comma just before '}'.
  if (pos_ < text_.size() && text_[pos_] == '}') {
    ++pos_;
    return true;
  }
  while (true) {
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != '"') return Syntax("a column name");
    Piece key, value;
    if (!ReadString(key)) return false;
    SkipBlanks();
    if (pos_ >= text_.size() || text_[pos_] != ':') return Syntax("':'");
    ++pos_;
    SkipBlanks();
    if (pos_ >= text_.size()) return Syntax("a value");
    const char c = text_[pos_];
    if (c == '"') {
      if (!ReadString(value)) return false;
    } else if (c == '-' || IsDigit(c)) {
      if (!ReadNumber(value)) return false;
    } else if (const char* kind = ValueKind(c)) {
      return Fail(number_, std::string(View(key)), "the cell is " + std::string(kind) + ", not text");
    } else {
      return Syntax("a value");
    }
    // Repeated column names are not merged; both cells stay, in written order.
    pieces_.emplace_back(key, value);
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ',') {
      ++pos_;
      continue;
    }
    if (pos_ < text_.size() && text_[pos_] == '}') {
      ++pos_;
      break;
    }
    return Syntax("',' or '}'");
  }
  // Views are made once the row is whole, as the decoded store may have moved.
  row_.cells.reserve(pieces_.size());
  for (const auto& [key, value] : pieces_) row_.cells.emplace_back(View(key), View(value));
  return true;
}

bool JsonTableReader::Next() {
  if (!started_ && !Begin()) return false;
  // Once the array is closed or a fault is stored, further calls stop here without reading on.
  if (done_) return false;
  if (number_ > 0) {
    SkipBlanks();
    if (pos_ < text_.size() && text_[pos_] == ']') {
      // The result can be ignored: there are no more rows either way, and text after the bracket
      // is already stored as a fault.
      Close();
      return false;
    }
    if (pos_ >= text_.size() || text_[pos_] != ',') return Syntax("',' or ']'");
    ++pos_;
  }
  if (!ReadRow()) return false;
  return true;
}

}  // namespace game
