# Most of the time that a source takes to compile goes into its headers, so the sources of a folder are compiled as one.
# Their private names must therefore differ. The sanitizer build takes them one by one, and so finds a missing include.
string(COMPARE EQUAL "${CMAKE_BUILD_TYPE}" Release is_release)
option(COMPILE_BY_FOLDER "Compile the sources of each folder as one" ${is_release})

# Replaces the sources in the list with one generated source for each of their folders.
function(join_by_folder list)
  set(joined)
  foreach(source IN LISTS ${list})
    cmake_path(GET source PARENT_PATH folder)
    list(APPEND joined ${folder})
    string(APPEND text_${folder} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES joined)
  foreach(folder IN LISTS joined)
    file(CONFIGURE OUTPUT folders/${folder}.cpp CONTENT "${text_${folder}}")
  endforeach()
  list(TRANSFORM joined REPLACE ".+" "${CMAKE_CURRENT_BINARY_DIR}/folders/\\0.cpp")
  # The compiler takes an included source for a header, and would warn of its private types.
  set_source_files_properties(${joined} PROPERTIES COMPILE_OPTIONS -Wno-subobject-linkage)
  set(${list} ${joined} PARENT_SCOPE)
endfunction()

# add_layer(NAME FOLDER...) makes a library of every source in the folders.
#
# A layer's headers are published through a folder of links that holds nothing else. So a target can include only the
# layers that it links to, and an include that points upwards fails to build.
function(add_layer name)
  set(published ${CMAKE_BINARY_DIR}/include/${name})
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${published}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${published}/${folder} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
  if(COMPILE_BY_FOLDER)
    join_by_folder(sources)
  endif()
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${published})
endfunction()
