# Music: music/<Name>.ogg (rendered from music/<Name>.score by scripts/render-music.sh and
# committed) -> Music/<Name>.ogg, copied as they are.
file(GLOB MUSIC_TRACKS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/music/*.ogg)
foreach(track ${MUSIC_TRACKS})
  get_filename_component(name ${track} NAME)
  set(out ${ASSET_OUT}/Music/${name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${track} ${out} DEPENDS ${track} VERBATIM)
  list(APPEND BAKED_FILES ${out})
endforeach()
