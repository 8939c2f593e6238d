// The one QApplication of a Qt test process, on Qt's offscreen platform, with settings of its
// own.
#pragma once

class QApplication;

namespace marvok::test {

// Created on first use; every widget test calls it before it makes a widget. The settings
// (recent projects, last folder) live in a temporary folder of the test process, never in the
// user's.
QApplication& OffscreenApp();

// Empties the settings of the test process.
void ClearSettings();

} // namespace marvok::test
