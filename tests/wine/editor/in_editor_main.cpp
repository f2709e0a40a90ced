// The scenario program's entry: runs the tests and leaves their result where
// run-in-editor.sh reads it (the program runs inside a Wine virtual desktop,
// whose exit status is not the program's).
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    char path[1024] = {};
    if (GetEnvironmentVariableA("GLYPHON_EDITOR_RESULT", path, sizeof path) != 0) {
        std::ofstream(path) << result;
    }
    return result;
}
