#pragma once
// A field of the main window reached by its path, as the tests name it:
// REF(keyColours.bg.sheet) or REF(englishTextStyle).

#include "quorvane.h"

template <class T>
using Ref = T &(*)(quorvane &);

#define REF(path) [](quorvane &m) -> auto & { return m.path; }
