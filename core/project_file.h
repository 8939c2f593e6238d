// The project file (.vrel): one input record as key=value lines in code page 1250.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ulaz.h"

namespace marvok {

// The bytes of the project file of a record: the record keys, then nine keys per storey 1..N.
std::string ProjectFileBytes(const TUlaz& ulaz);

// Updates the record from the bytes of a project file; what the file does not set keeps its
// value (storeys 1..N fall back to a height of 3 m and zero loads). Returns what the file
// lacked or could not say, one Croatian sentence each; a file this program saved gives none.
// Bytes that are not a project at all (binary data, text that no code page holds, not one
// known key) throw FileError and leave the record as it was.
std::vector<std::string> ReadProjectBytes(TUlaz& ulaz, std::string_view bytes);

// Writes the record to `path`, replacing an existing file only once the new one is complete.
// Throws FileError.
void WriteProject(const TUlaz& ulaz, const std::string& path);

// Reads `path` into the record, with the warnings of ReadProjectBytes. Throws FileError, naming
// the path, before the record changes.
std::vector<std::string> ReadProject(TUlaz& ulaz, const std::string& path);

} // namespace marvok
