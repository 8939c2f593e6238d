// Any bytes as a project file: loading never crashes; bytes refused as no project leave the
// record as it was; an accepted file keeps the record in its ranges, and what was loaded saves
// and loads again to the same record, without a warning.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/file_io.h"
#include "core/project_file.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace marvok;
    TUlaz u;
    FillExample(u);
    const std::string before = ProjectFileBytes(u);
    try {
        ReadProjectBytes(u, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FileError&) {
        Require(ProjectFileBytes(u) == before);
        return 0;
    }
    // Storey count and choice codes never leave their lists, whatever the file says.
    for (const TPoljeUlaza& f : UlazPolja)
        if (f.Kind == TVrstaPolja::Whole) Require(f.GetCode(u) >= f.Min && f.GetCode(u) <= f.Max);
    // A saved record is a fixed point of save and load (numbers are already rounded to six
    // decimals after one round).
    TUlaz once = u;
    Require(ReadProjectBytes(once, ProjectFileBytes(u)).empty());
    TUlaz twice = once;
    ReadProjectBytes(twice, ProjectFileBytes(once));
    Require(ProjectFileBytes(once) == ProjectFileBytes(twice));
    return 0;
}
