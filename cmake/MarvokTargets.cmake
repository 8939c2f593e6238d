# Common flags of our own targets: warnings (private, never leaked to users of a target) and the
# optional sanitizer build.

function(marvok_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion)
    if(MARVOK_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(MARVOK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
elseif(MARVOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

# marvok_library(name SOURCES ... DEPENDS ...): one static library per subsystem folder,
# included as <folder/unit.h> from the repository root.
function(marvok_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
    marvok_warnings(${name})
endfunction()

# marvok_test(name SOURCES ... DEPENDS ...): one GoogleTest executable, its tests registered
# with CTest one by one.
function(marvok_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        MARVOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}" MARVOK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    marvok_warnings(${name})
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
endfunction()
