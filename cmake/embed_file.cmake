# Writes a C++ source holding the bytes of the file IN as the array NAME (and NAME##Size) in the
# namespace narvil, so that a file the build made needs no reading at run time.
file(READ ${IN} bytes HEX)
file(SIZE ${IN} size)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${bytes}")
get_filename_component(source_name ${IN} NAME)
file(WRITE ${OUT} "// Made by the build from ${source_name}.
#include <cstddef>
#include <cstdint>

namespace narvil {
extern const std::uint8_t ${NAME}[] = {
    ${bytes}};
extern const std::size_t ${NAME}Size = ${size};
}  // namespace narvil
")
