// Texts between the engine (UTF-8 std::string) and Qt (QString), and file paths between the
// file system's bytes and Qt's decoding of file names.
#pragma once

#include <QFile>
#include <QString>

#include <string>

namespace marvok {

inline QString QtTekst(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string StdTekst(const QString& text) {
    return text.toStdString();
}

inline QString QtPutanja(const std::string& path) {
    return QFile::decodeName(path.c_str());
}
inline std::string LokalnaPutanja(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

} // namespace marvok
