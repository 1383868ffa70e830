# Makes content/ in the build folder from the text sources in the project's content/.

set(CONTENT_SOURCE ${CMAKE_SOURCE_DIR}/content)
set(CONTENT_OUT ${CMAKE_BINARY_DIR}/content)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)

# make_content(ADDRESS SOURCE COMMAND...) makes one asset. In the command, <in> is the source and <out> the asset.
function(make_content address source)
  set(asset ${CONTENT_OUT}/${address})
  list(TRANSFORM ARGN REPLACE "<in>" ${source})
  list(TRANSFORM ARGN REPLACE "<out>" ${asset})
  add_custom_command(OUTPUT ${asset} COMMAND ${ARGN} DEPENDS ${source} COMMENT "Making ${address}" VERBATIM)
  set_property(GLOBAL APPEND PROPERTY CONTENT_FILES ${asset})
endfunction()

# make_each(FOLDER PATTERN DESTINATION EXTENSION COMMAND...) does so for every match below content/FOLDER.
# The extension "same" keeps the source's.
function(make_each folder pattern destination extension)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${CONTENT_SOURCE}/${folder} ${CONTENT_SOURCE}/${folder}/${pattern})
  foreach(name IN LISTS names)
    set(address ${destination}/${name})
    if(NOT extension STREQUAL "same")
      cmake_path(REPLACE_EXTENSION address LAST_ONLY ${extension})
    endif()
    make_content(${address} ${CONTENT_SOURCE}/${folder}/${name} ${ARGN})
  endforeach()
endfunction()

set(copy ${CMAKE_COMMAND} -E copy <in> <out>)
set(rasterise ${RSVG_CONVERT} <in> -o <out>)

make_each(art *.svg Art png ${rasterise})
make_each(covers *.svg Assets/_Resources/Icon png ${rasterise})
make_each(tables *.json Assets/_Data/Json same ${copy})
make_each(tables *.json Json same ${copy})
make_each(lists *.json Lists same ${copy})
make_each(shaders * Shaders same ${copy})
make_each(sounds *.sound Sounds wav Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/make_sound.py <in> <out>)
make_content(Fonts/Comfortaa-Bold.ttf ${FONT} ${copy})

# The texts are written by topic. They become the one language table, and a header of ids for each topic.
set(TEXT_HEADERS_FOLDER ${CMAKE_BINARY_DIR}/generated)
set(make_texts ${CMAKE_SOURCE_DIR}/tools/make_texts.py)
set(language_tables ${CONTENT_OUT}/Assets/_Data/Json/language_table.json ${CONTENT_OUT}/Json/language_table.json)
file(GLOB text_topics CONFIGURE_DEPENDS ${CONTENT_SOURCE}/texts/*.json)
list(TRANSFORM text_topics REPLACE ".*/(.*)\\.json" "${TEXT_HEADERS_FOLDER}/texts/\\1.h" OUTPUT_VARIABLE text_headers)
add_custom_command(
  OUTPUT ${language_tables}
  BYPRODUCTS ${text_headers}
  COMMAND Python3::Interpreter ${make_texts} ${CONTENT_SOURCE}/texts ${TEXT_HEADERS_FOLDER}/texts ${language_tables}
  DEPENDS ${make_texts} ${text_topics}
  COMMENT "Making the language table"
  VERBATIM)
add_custom_target(texts DEPENDS ${language_tables})

get_property(content_files GLOBAL PROPERTY CONTENT_FILES)
add_custom_target(content ALL DEPENDS ${content_files})
add_dependencies(content texts)
