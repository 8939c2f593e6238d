// The settings keys and the recent-project list. Paths are kept as the file system spells them,
// decoded to text the way Qt decodes file names.
#include "ui/postavke.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "ui/qt_tekst.h"

namespace marvok {

namespace {

// Each function opens a short-lived QSettings on the same store, so no state is held in memory
// between calls. The application and organisation names must be set before the first call.
// ZapamtiProjekt also updates the folder through ZapamtiMapu, while ZaboraviProjekt leaves it
// alone.
constexpr const char* KljucNedavnih = "NedavniProjekti";
constexpr const char* KljucMape = "ZadnjaMapa";

void SpremiNedavne(QStringList list) {
    while (list.size() > NajviseNedavnih) list.removeLast();
    QSettings().setValue(KljucNedavnih, list);
}

} // namespace

std::vector<std::string> NedavniProjekti() {
    std::vector<std::string> paths;
    // A missing key yields an empty list; the limit is applied again because the stored list may
    // be longer.
    for (const QString& p : QSettings().value(KljucNedavnih).toStringList())
        if (!p.isEmpty() && static_cast<int>(paths.size()) < NajviseNedavnih)
            paths.push_back(LokalnaPutanja(p));
    return paths;
}

void ZapamtiProjekt(const std::string& path) {
    const QString absolute = QFileInfo(QtPutanja(path)).absoluteFilePath();
    QStringList list = QSettings().value(KljucNedavnih).toStringList();
    // Removing before prepending moves a known project to the front instead of duplicating it; a
    // ninth distinct one pushes out the oldest.
    list.removeAll(absolute);
    list.prepend(absolute);
    SpremiNedavne(list);
    ZapamtiMapu(path);
}

void ZaboraviProjekt(const std::string& path) {
    QStringList list = QSettings().value(KljucNedavnih).toStringList();
    list.removeAll(QtPutanja(path));
    SpremiNedavne(list);
}

std::string ZadnjaMapa() {
    return LokalnaPutanja(QSettings().value(KljucMape).toString());
}

void ZapamtiMapu(const std::string& path) {
    QSettings().setValue(KljucMape, QFileInfo(QtPutanja(path)).absolutePath());
}

} // namespace marvok
