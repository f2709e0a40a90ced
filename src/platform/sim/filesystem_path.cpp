// Off Windows the plug-in's paths keep their Windows form in the model, so a
// "\" between parts becomes "/" at the file call, and the text becomes UTF-8.
// A surrogate unit outside a pair, which no UTF-8 name can hold, becomes U+FFFD.
#include "host/filesystem_path.h"

#include "settings/text_conversion.h"

std::filesystem::path toFilesystemPath(const std::u16string& path)
{
    std::string native = toUtf8(path);
    for (char& byte : native) {
        if (byte == '\\') {
            byte = '/';
        }
    }
    return std::filesystem::path(native);
}

std::u16string fromFilesystemPath(const std::filesystem::path& path)
{
    return fromUtf8(path.native());
}
