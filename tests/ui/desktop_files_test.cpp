// The desktop entry and the file type that let a file manager open .vrel projects.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "test_support.h"

namespace marvok {
namespace {

// Compares the desktop entry with the MIME definition, both read straight from the source tree, so
// that neither has to be installed. The type name is taken from the XML and looked up in the
// entry, so a rename in just one of them fails.
std::string Desktop() {
    return test::ReadBytes(std::string(MARVOK_SOURCE_DIR) + "/app/desktop/marvok.desktop");
}
std::string MimeXml() {
    return test::ReadBytes(std::string(MARVOK_SOURCE_DIR) + "/app/desktop/marvok.xml");
}

TEST(DesktopFiles, EntryOpensProjectsOfItsFileType) {
    const std::string desktop = Desktop();
    const std::string xml = MimeXml();
    // ReadBytes gives "" for a missing file, so this stops the test before the searches.
    ASSERT_FALSE(desktop.empty());
    ASSERT_FALSE(xml.empty());
    EXPECT_EQ(desktop.rfind("[Desktop Entry]\n", 0), 0u);
    EXPECT_NE(desktop.find("\nType=Application\n"), std::string::npos);
    EXPECT_NE(desktop.find("\nExec=marvok %f\n"), std::string::npos);
    std::smatch type;
    ASSERT_TRUE(std::regex_search(xml, type, std::regex("<mime-type type=\"([^\"]+)\">")));
    EXPECT_NE(desktop.find("\nMimeType=" + type[1].str() + ";\n"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.vrel\"/>"), std::string::npos);
}

} // namespace
} // namespace marvok
