// The values of INTERP_ISA that the manual pages and the README give a reader
// are the ones the programs accept: a misspelt one would be ignored without a
// word, and the reader who copied it would run another level.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "direct/isa.h"

namespace {

const std::filesystem::path source_dir = INTERP_SOURCE_DIR;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The running text of a manual page: font macros give their words (the
// alternating ones without spaces between them, as man prints them), other
// requests break the paragraph, and the escapes for "-" and "\" are undone.
std::string man_text(const std::string& source) {
  static const std::regex font(R"(^\.([BIR])([BIR])?(?: (.*))?$)");
  std::string text;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, font)) {
      static const std::regex word(R"re("([^"]*)"|(\S+))re");
      std::string words;
      const std::string args = m[3];
      for (std::sregex_iterator w(args.begin(), args.end(), word), end; w != end; ++w) {
        if (!words.empty() && !m[2].matched)
          words += ' ';
        words += (*w)[1].matched ? (*w)[1].str() : (*w)[2].str();
      }
      line = words;
    } else if (line.starts_with(".")) {
      line = "\n";
    }
    text += line + ' ';
  }
  text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
  return std::regex_replace(text, std::regex(R"(\\e)"), "\\");
}

// The README as running text: code spans lose their backquotes.
std::string readme_text(const std::string& source) {
  return std::regex_replace(source, std::regex("`"), "");
}

// The values a text names for INTERP_ISA: each list "a, b or c" after a colon
// in a sentence that starts at INTERP_ISA, and each INTERP_ISA=value.
std::vector<std::set<std::string>> named_values(const std::string& text) {
  std::vector<std::set<std::string>> lists;
  static const std::regex list(
      R"(INTERP_ISA[^:.\n]*:\s*((?:[A-Za-z0-9_-]+,\s*)*[A-Za-z0-9_-]+(?:\s+or\s+[A-Za-z0-9_-]+)?))");
  static const std::regex value(R"([A-Za-z0-9_-]+)");
  for (std::sregex_iterator m(text.begin(), text.end(), list), end; m != end; ++m) {
    const std::string named = (*m)[1];
    std::set<std::string> values;
    for (std::sregex_iterator v(named.begin(), named.end(), value); v != end; ++v) {
      if (v->str() != "or")
        values.insert(v->str());
    }
    lists.push_back(values);
  }
  static const std::regex assignment(R"(INTERP_ISA=([^\s,;.)]+))");
  for (std::sregex_iterator m(text.begin(), text.end(), assignment), end; m != end; ++m)
    lists.push_back({(*m)[1].str()});
  return lists;
}

// Whether the programs take the value for a level: it names one, and picks
// that level where the processor has it.
bool accepted(const std::string& value) {
  for (const interp::isa_level level : interp::isa_levels) {
    if (value == interp::isa_name(level))
      return !interp::isa_supported(level) || interp::isa_for(value.c_str()) == level;
  }
  return false;
}

TEST(isa_docs, every_value_named_is_accepted_and_every_level_named) {
  std::set<std::string> every_level;
  for (const interp::isa_level level : interp::isa_levels)
    every_level.insert(interp::isa_name(level));

  std::vector<std::filesystem::path> documents = {source_dir / "README.md"};
  for (const auto& entry : std::filesystem::directory_iterator(source_dir / "man")) {
    if (entry.path().extension() == ".1")
      documents.push_back(entry.path());
  }
  int with_a_list = 0;
  for (const auto& path : documents) {
    const std::string source = read_file(path);
    ASSERT_FALSE(source.empty()) << path;
    if (source.find("INTERP_ISA") == std::string::npos)
      continue;
    const std::string text = path.extension() == ".md" ? readme_text(source) : man_text(source);
    const auto lists = named_values(text);
    EXPECT_FALSE(lists.empty()) << path << " mentions INTERP_ISA but names no value";
    for (const auto& values : lists) {
      for (const std::string& value : values)
        EXPECT_TRUE(accepted(value)) << path << " names INTERP_ISA=" << value;
      if (values.size() > 1) {
        ++with_a_list;
        EXPECT_EQ(values, every_level) << path << ": its list of the values is not the levels";
      }
    }
  }
  // The README and the pages of the three programs that evaluate the
  // polynomial each list the values.
  EXPECT_GE(with_a_list, 4);
}

}  // namespace
