# The target `sounds` renders every recipe and tune into ${SOUND_DIR}/Sound. The formats are in docs/sound.md.

find_program(SOX_PROGRAM sox REQUIRED)
find_program(ABC2MIDI_PROGRAM abc2midi REQUIRED)
find_program(FLUIDSYNTH_PROGRAM fluidsynth REQUIRED)
find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

get_filename_component(soundSourceDir "${CMAKE_CURRENT_LIST_DIR}/../Assets/Resources/Sound" ABSOLUTE)
file(GLOB_RECURSE soundSources CONFIGURE_DEPENDS RELATIVE "${soundSourceDir}"
     "${soundSourceDir}/*.sox" "${soundSourceDir}/*.abc")

set(renderedSounds)
foreach(source IN LISTS soundSources)
    if(source MATCHES "\\.abc$")
        string(REGEX REPLACE "abc$" "ogg" output "${SOUND_DIR}/Sound/${source}")
        set(script "${CMAKE_CURRENT_LIST_DIR}/render-music.sh")
        set(instruments "${SOUND_FONT}")
    else()
        string(REGEX REPLACE "sox$" "wav" output "${SOUND_DIR}/Sound/${source}")
        set(script "${CMAKE_CURRENT_LIST_DIR}/render-sound.sh")
        set(instruments)
    endif()
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E env "SOX=${SOX_PROGRAM}" "ABC2MIDI=${ABC2MIDI_PROGRAM}"
                "FLUIDSYNTH=${FLUIDSYNTH_PROGRAM}" sh "${script}" "${soundSourceDir}/${source}" "${output}" ${instruments}
        DEPENDS "${soundSourceDir}/${source}" "${script}"
        COMMENT "Rendering Sound/${source}"
        VERBATIM)
    list(APPEND renderedSounds "${output}")
endforeach()

add_custom_target(sounds ALL DEPENDS ${renderedSounds})
