// The one QApplication of a Qt test process, on Qt's offscreen platform.
#pragma once

class QApplication;

namespace marvok::test {

// Created on first use; every widget test calls it before it makes a widget.
QApplication& OffscreenApp();

} // namespace marvok::test
