# Writes OUTPUT, a C++ source that holds each file named in LIST (one path a
# line, relative to BASE) as bytes, in a table sorted by path for
# platform/ResourceFiles.h. The program's resources are built into it this
# way so that every front end reads the same files, by the same names.
#   cmake -DBASE=dir -DLIST=file -DOUTPUT=file -P EmbedResources.cmake
file(STRINGS ${LIST} paths)
list(SORT paths)
set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS paths)
  file(READ ${BASE}/${path} hex HEX)
  file(SIZE ${BASE}/${path} size)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Sixteen bytes a line.
  string(REGEX REPLACE "((0x..,){16})" "\\1\n" bytes "${bytes}")
  # A NUL after the bytes keeps an empty file's array valid.
  string(APPEND arrays "const unsigned char File${index}[] = {\n${bytes}0};\n")
  string(APPEND entries "    {\"${path}\", File${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT} "// Written by platform/EmbedResources.cmake from the program's resources.

#include \"platform/ResourceFiles.h\"

namespace {

${arrays}
}  // namespace

extern const TResourceFile ResourceFiles[] = {
${entries}};
extern const std::size_t ResourceFileCount = ${index};
")
