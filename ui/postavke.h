// What the window remembers between runs in the user's settings (QSettings of the application
// and organisation names): the recently used projects and the folder of the last file.
#pragma once

#include <string>
#include <vector>

namespace marvok {

inline constexpr int NajviseNedavnih = 8;

// The recent projects, the latest first, at most NajviseNedavnih.
std::vector<std::string> NedavniProjekti();
// Puts `path` first among the recent projects (once) and remembers its folder.
void ZapamtiProjekt(const std::string& path);
// Takes `path` off the recent projects (a file that no longer opens).
void ZaboraviProjekt(const std::string& path);

// The folder of the last file opened, saved or written; empty before the first.
std::string ZadnjaMapa();
// Remembers the folder of the file `path`.
void ZapamtiMapu(const std::string& path);

} // namespace marvok
