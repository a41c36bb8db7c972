# Writes OUTPUT, a C++ source that holds each file named in LIST (one path a
# line, relative to BASE) and in BUILT_LIST (relative to BUILT_BASE: files
# the build makes, as the translated help pages "help/de/stoikon.html") as
# bytes, in one table sorted by path for platform/ResourceFiles.h. The
# program's resources are built into it this way so that every front end
# reads the same files, by the same names. A path that NAMES_ONLY (a regular
# expression) matches is there by its name, with no bytes: a file that a
# front end serves itself.
#   cmake -DBASE=dir -DLIST=file [-DBUILT_BASE=dir -DBUILT_LIST=file] [-DNAMES_ONLY=regex] -DOUTPUT=file
#         -P EmbedResources.cmake
set(paths "")
foreach(place IN ITEMS "" BUILT_)
  if(NOT DEFINED ${place}LIST)
    continue()
  endif()
  file(STRINGS ${${place}LIST} place_paths)
  foreach(path IN LISTS place_paths)
    set("file_of_${path}" ${${place}BASE}/${path})
  endforeach()
  list(APPEND paths ${place_paths})
endforeach()
list(SORT paths)
set(arrays "")
set(entries "")
set(index 0)
foreach(path IN LISTS paths)
  set(file "${file_of_${path}}")
  if(DEFINED NAMES_ONLY AND path MATCHES "${NAMES_ONLY}")
    set(hex "")
    set(size 0)
  else()
    file(READ ${file} hex HEX)
    file(SIZE ${file} size)
  endif()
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
