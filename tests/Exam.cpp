// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Exam.h"

#include "ExamText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string_view>

namespace Exam {
namespace {

// Parses the exam text built into the test program and answers lookups from the result. The first
// lookup reaches contents(), which runs read() and keeps what it returns until the program ends.
// read() passes a line to readResultField until the first question line and to readQuestionField
// after it, so the position of a line decides which fields it may hold. The lookups then combine
// the stored templates, grade bands and questions into the strings and numbers a test expects.
struct GradeBand {
    unsigned grade;
    unsigned from;
    unsigned to;
};

struct Contents {
    // Question n is at index n - 1; read() keeps this true by refusing numbers out of order.
    std::vector<Question> questions;
    // Keyed by the kinds that verdictLine looks up: "right", "wrong" and "none".
    std::map<std::string, std::string> verdicts;
    std::vector<GradeBand> grades;
    std::string gradeCaption;
    std::map<std::string, std::string> titles;
};

// Being noreturn, it lets callers use what they have just checked without an else branch.
[[noreturn]] void badLine(unsigned lineNumber, const std::string &line, const char *why)
{
    std::fprintf(stderr, "tests/exam.txt:%u: %s: %s\n", lineNumber, why, line.c_str());
    std::abort();
}

// The texts between the bars of "|a|b|", every space kept.
std::vector<std::string> barred(const std::string &text)
{
    // Stays empty when an outer bar is missing, which callers detect by the count. For "|a|b|" the
    // bars at 2 and 4 close "a" and "b", and the search from 5 finds nothing more; "||" gives one
    // empty text.
    std::vector<std::string> parts;
    if (text.size() < 2 || text.front() != '|' || text.back() != '|')
        return parts;
    std::size_t start = 1;
    for (std::size_t bar = text.find('|', start); bar != std::string::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    return parts;
}

// "word rest" split at the first space.
std::pair<std::string, std::string> firstWord(const std::string &line)
{
    const std::size_t space = line.find(' ');
    if (space == std::string::npos)
        return {line, {}};
    // Only the one separating space is dropped, so further spaces stay in the rest.
    return {line.substr(0, space), line.substr(space + 1)};
}

// Refuses several texts as well as none, so a text read through here cannot itself contain a bar.
std::string onlyBarred(unsigned lineNumber, const std::string &line, const std::string &text)
{
    const std::vector<std::string> parts = barred(text);
    if (parts.size() != 1)
        badLine(lineNumber, line, "one text between two bars");
    return parts.front();
}

void readQuestionField(
    Question &question, const std::string &word, const std::string &rest, unsigned lineNumber, const std::string &line)
{
    if (word == "size") {
        // A "-" stands for a question that leaves the list's font size alone, which differs from
        // any number.
        question.listFontSize = rest == "-" ? std::nullopt : std::optional<int>(std::stoi(rest));
    } else if (word == "right") {
        question.rightVariant = unsigned(std::stoul(rest));
    } else if (word == "row") {
        // Rows are appended, so their order in the text is the order in which a test compares
        // them.
        question.rows.push_back(onlyBarred(lineNumber, line, rest));
    } else if (word == "variants") {
        const std::vector<std::string> variants = barred(rest);
        // The count must be checked before the copy, because the destination is a fixed array of
        // four.
        if (variants.size() != question.variants.size())
            badLine(lineNumber, line, "four captions, each between bars");
        std::ranges::copy(variants, question.variants.begin());
    } else {
        badLine(lineNumber, line, "an unknown field of a question");
    }
}

// The result window's lines, the windows' titles and the answers of the
// scripts, before the first question; the answers are the scripts' alone.
void readResultField(
    Contents &contents, const std::string &word, const std::string &rest, unsigned lineNumber, const std::string &line)
{
    if (word == "verdict") {
        const auto [kind, text] = firstWord(rest);
        // A repeated kind replaces the earlier text and does not raise the count that read()
        // checks at the end.
        contents.verdicts[kind] = onlyBarred(lineNumber, line, text);
    } else if (word == "grade" && rest.starts_with("caption ")) {
        // This branch must come before the plain "grade" one, since both start with the same word
        // and "caption" would fail there as a number.
        contents.gradeCaption = onlyBarred(lineNumber, line, rest.substr(std::string_view("caption ").size()));
    } else if (word == "grade") {
        GradeBand band{};
        std::istringstream numbers(rest);
        if (!(numbers >> band.grade >> band.from >> band.to))
            badLine(lineNumber, line, "a grade and the first and last count of right answers it is given for");
        contents.grades.push_back(band);
    } else if (word == "title") {
        const auto [window, text] = firstWord(rest);
        contents.titles[window] = onlyBarred(lineNumber, line, text);
    } else if (word != "answers") {
        badLine(lineNumber, line, "an unknown field");
    }
}

Contents read()
{
    Contents contents;
    std::istringstream lines{std::string(examText)};
    std::string line;
    unsigned lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before blank lines and # comments are skipped, so that messages give the line's
        // true place in the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        const auto [word, rest] = firstWord(line);
        if (word == "question") {
            contents.questions.push_back(Question{});
            contents.questions.back().number = unsigned(std::stoul(rest));
            // The new question is already in the list, so the third one must carry number 3.
            if (contents.questions.back().number != contents.questions.size())
                badLine(lineNumber, line, "questions out of order");
        } else if (contents.questions.empty()) {
            readResultField(contents, word, rest, lineNumber, line);
        } else {
            readQuestionField(contents.questions.back(), word, rest, lineNumber, line);
        }
    }
    // Catches parts that are absent altogether, which no check of a single line can notice. Titles
    // are not counted here.
    if (contents.questions.size() != Size || contents.verdicts.size() != 3 || contents.grades.empty()
        || contents.gradeCaption.empty()) {
        std::fprintf(stderr,
                     "tests/exam.txt lacks a part: it holds %zu questions, %zu verdicts, %zu grades\n",
                     contents.questions.size(),
                     contents.verdicts.size(),
                     contents.grades.size());
        std::abort();
    }
    return contents;
}

const Contents &contents()
{
    // A function-local static is built on first use, so the text is not parsed during program
    // start-up.
    static const Contents exam = read();
    return exam;
}

std::string replaced(std::string text, const std::string &field, const std::string &value)
{
    // Replaces the first occurrence only; a text without the field comes back unchanged.
    const std::size_t at = text.find(field);
    return at == std::string::npos ? text : text.replace(at, field.size(), value);
}

// Gives the position and the caption together, as in "2) " followed by the second caption; k
// counts from 1.
std::string variantCited(const Question &question, unsigned k)
{
    return std::to_string(k) + ") " + question.variants.at(k - 1);
}

} // namespace

const Question &question(unsigned number)
{
    // Number 0 wraps round to a huge index, so at() throws for it just as for a number past the
    // last question.
    return contents().questions.at(number - 1);
}

std::string verdictLine(unsigned number, std::optional<unsigned> chosenVariant)
{
    const Question &asked = question(number);
    // The test for a value comes first, since an absent choice must not be dereferenced.
    const bool wrong = chosenVariant && *chosenVariant != asked.rightVariant;
    std::string kind = "right";
    if (!chosenVariant)
        kind = "none";
    else if (wrong)
        kind = "wrong";
    std::string line = replaced(contents().verdicts.at(kind), "{n}", std::to_string(number));
    // Only the wrong verdict names variants; the other two kinds need just the question number.
    if (wrong) {
        line = replaced(line, "{given}", variantCited(asked, *chosenVariant));
        line = replaced(line, "{right}", variantCited(asked, asked.rightVariant));
    }
    return line;
}

unsigned grade(unsigned rightAnswers)
{
    // Both ends of a band are inclusive, and the first band that fits wins if two overlap.
    for (const GradeBand &band : contents().grades) {
        if (rightAnswers >= band.from && rightAnswers <= band.to)
            return band.grade;
    }
    std::fprintf(stderr, "tests/exam.txt gives no grade for %u right answers\n", rightAnswers);
    std::abort();
}

std::string title(const std::string &window)
{
    // A window name that the text does not list makes at() throw.
    return contents().titles.at(window);
}

std::string gradeCaption(unsigned grade)
{
    return replaced(contents().gradeCaption, "{grade}", std::to_string(grade));
}

std::string gradeCaptionBeforeResult()
{
    return replaced(contents().gradeCaption, "{grade}", "");
}

} // namespace Exam
