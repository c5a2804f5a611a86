// SPDX-FileCopyrightText: 2026 The Pascal Quiz developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QuestionBank.h"

namespace quiz::QuestionBank {
namespace {

// Continuation rows of the fragments are aligned under their statement by
// long runs of spaces; spelling the count out keeps it checkable.
std::string indented(std::size_t spaces, const std::string &text)
{
    return std::string(spaces, ' ') + text;
}

std::vector<std::string> joined(std::vector<std::string> head, const std::vector<std::string> &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The table keeps one field, or one prompt row, to a line.
// clang-format off

// Questions 8 and 9 ask about the same fragment for different N.
const std::vector<std::string> caseFragment = {
    " Case N of",
    " 0..5: F:=N*N;",
    " 6..10: F:=2*N",
    " else F:=0;",
    " end;",
};

const std::array<Question, Size> bank = {{
    {1,
     {"Какой тип не существует в Паскале?"},
     {"Real", "Boolean", "Integer", "Nat"},
     4,
     std::nullopt},
    {2,
     {"Чему равно значение X после выполнения пос-ти операторов:",
      "",
      "",
      " X:=5;",
      " Y:=X*2;",
      " X:= Y*Y+Y;",
      " X:=X+Y;"},
     {"110", "120", "105", "130"},
     2,
     8},
    {3,
     {"Чему равно значение X после выполнения пос-ти операторов:",
      "",
      "",
      " a:=25;",
      " b:=a-4;",
      " X:=(a-b)*2-2;"},
     {"8", "-6", "6", "4"},
     3,
     8},
    {4,
     {"Как записывается оператор ввода?"},
     {"writeln()", "readkey()", "read()", "input()"},
     3,
     12},
    {5,
     {"Как записывается оператор вывода?"},
     {"writeln()", "readkey()", "read()", "input()"},
     1,
     12},
    {6,
     {"Чему будет равен x после выполнения франмента программы:",
      "",
      "",
      " a:=3;",
      " b:=4;",
      " if a>=b then x:=a*b",
      indented(15, "else x:=a-b;")},
     {"5", "7", "-2", "-1"},
     4,
     8},
    {7,
     {"Чему будет равен x после выполнения франмента программы:",
      "",
      "",
      "a:=9; b:=8; c:=2;",
      "if (a>b) and (b>c) then x:=2*a+b+c",
      indented(27, "else x:=a-b+c;")},
     {"28", "3", "26", "19"},
     1,
     8},
    {8,
     joined({"Чему равно значение F после выполнения фрагмента, если N=9:", ""}, caseFragment),
     {"18", "30", "81", "0"},
     1,
     8},
    {9,
     joined({"Чему равно значение F после выполнения фрагмента, если N=50:", ""}, caseFragment),
     {"18", "50", "81", "0"},
     4,
     8},
    {10,
     {"Чему равно значение i после выполнения фрагмента:",
      "",
      " i:=0;",
      " n := 10;",
      " while i<=n do",
      indented(8, "i:=i+1;")},
     {"11", "0", "10", "9"},
     1,
     8},
    {11,
     {"Чему равно значение i после выполнения фрагмента:",
      "",
      " i:=0;",
      " n := 10;",
      " repeat",
      indented(5, "i:=i+1;"),
      " until i >= n;"},
     {"11", "0", "10", "9"},
     3,
     8},
    {12,
     {"Сколько раз выполнится тело цикла?",
      "",
      "for i:=-1 to 2 do;"},
     {"4", "0", "3", "90000"},
     1,
     12},
}};

// clang-format on

} // namespace

const Question &question(unsigned number)
{
    return bank.at(number - 1);
}

} // namespace quiz::QuestionBank
