// LetterType: which case image a letter tile shows. Stored as an integer in
// the user data ("letterType"), so the values are fixed.
#pragma once

enum LetterType : int {
  kLetterCapital = 0,
  kLetterLowerCase = 1,
  kLetterLowerCursive = 2,
  kLetterCapitalCursive = 3,
  kLetterNone = 4,
};
