#pragma once

#include <QString>

// Writes every sound of the bundle into dir; false if a file can't be written.
bool writeSounds(const QString &dir);
