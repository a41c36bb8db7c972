# nlohmann's JSON library from the host's Debian package, for the browser
# build: the package's own configuration would put all of /usr/include on
# the cross compiler's path, and the host's C library with it. This one
# gives its headers alone, from a folder that holds nothing else.
set(stoikon_host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${stoikon_host_headers})
if(NOT EXISTS ${stoikon_host_headers}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${stoikon_host_headers}/nlohmann SYMBOLIC)
endif()
if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${stoikon_host_headers})
endif()
