# Sound effects: sounds/<Name>.txt (synthesiser recipes) -> Sounds/<Name>.wav (tools/synth).
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/synth ${PROJECT_BINARY_DIR}/tools/synth)
file(GLOB SOUND_RECIPES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.txt)
foreach(recipe ${SOUND_RECIPES})
  get_filename_component(name ${recipe} NAME_WE)
  set(wav ${ASSET_OUT}/Sounds/${name}.wav)
  add_custom_command(OUTPUT ${wav}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_OUT}/Sounds
    COMMAND tavrenhold_synth ${recipe} ${wav}
    DEPENDS tavrenhold_synth ${recipe}
    COMMENT "Synthesising Sounds/${name}.wav" VERBATIM)
  list(APPEND BAKED_FILES ${wav})
endforeach()
