# add_layer(NAME FOLDER...) makes a library of every source in the folders.
#
# A layer's headers are published through a folder of links that holds nothing else. So a target can include only the
# layers that it links to, and an include that points upwards fails to build.
function(add_layer name)
  set(published ${CMAKE_BINARY_DIR}/include/${name})
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${published}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${published}/${folder} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${published})
endfunction()
