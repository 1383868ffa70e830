# Makes each score in content/scores into its song, its preview and its level. docs/songs.md tells how.

foreach(program fluidsynth sox lame)
  find_program(${program}_PATH ${program} REQUIRED)
endforeach()
find_file(SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

set(MAKE_SONG ${CMAKE_SOURCE_DIR}/tools/songs/make_song.py)
set(GROOVES ${CONTENT_SOURCE}/scores/grooves.txt)
file(GLOB song_recipe CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/songs/*.py)
file(GLOB scores CONFIGURE_DEPENDS ${CONTENT_SOURCE}/scores/*.score)

set(song_files)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  set(address Songs/${name}.mp3)
  set(preview ${CONTENT_OUT}/Assets/_Resources/MusicClip/${name}.mp3)
  set(chart ${CMAKE_BINARY_DIR}/charts/${name}.json)
  set(level ${CONTENT_OUT}/Assets/_Resources/Level/Data/${name}.asset)

  # Two steps, so that a change to the game's code never renders a song again.
  add_custom_command(
    OUTPUT ${CONTENT_OUT}/${address} ${preview} ${chart}
    COMMAND Python3::Interpreter -B ${MAKE_SONG} ${score} --grooves ${GROOVES} --address ${address} --chart ${chart}
            --record ${SOUNDFONT} ${CONTENT_OUT}/${address} ${preview}
    DEPENDS ${score} ${GROOVES} ${song_recipe}
    COMMENT "Recording ${name}"
    VERBATIM)
  add_custom_command(
    OUTPUT ${level}
    COMMAND make_level ${chart} ${level}
    DEPENDS make_level ${chart}
    COMMENT "Laying out ${name}"
    VERBATIM)
  list(APPEND song_files ${level})
endforeach()

add_custom_target(songs DEPENDS ${song_files})
add_dependencies(content songs)
