// Reading back what the IFC export wrote, for the tests: the entity instances of a file and the
// characters of a STEP string, decoded independently of the writer's encoding.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ifc/step.h"

namespace marvok::test {

// The UTF-8 text of a STEP string body (between its apostrophes): doubled apostrophes and
// backslashes undone and every \X2\...\X0\ group read as UTF-16 code units. Fails the test on
// any other escape or a broken surrogate pair.
std::string DecodeStepString(std::string_view body);

// Entity bodies by number from the DATA section; fails the test unless the numbers are dense
// and ascending from #1.
std::map<int, std::string> Entities(const std::string& text);

// One rooted entity: its number, its entity name ("IFCWALL") and its GlobalId.
struct TKorijen {
    int Broj = 0;
    std::string Tip;
    std::string Guid;
};
// The rooted entities (those whose first attribute is a GlobalId and second the owner history
// #6) in file order.
std::vector<TKorijen> RootedEntities(const std::string& text);

// The UUID whose 22-character IFC form is `guid`; fails the test when it is not one.
TUuid ExpandGuid(std::string_view guid);

} // namespace marvok::test
