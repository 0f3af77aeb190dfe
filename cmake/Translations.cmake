# The interface texts are German in the code. Their translations live in
# i18n/<area>_<lang>.ts; lrelease merges the areas of one language into
# talomir_<lang>.qm, and the program carries every .qm as a resource under
# ":/i18n" (Localizer loads them from there).
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

# German is the language of the code; its catalogue holds only the plural
# forms of the texts that show a count.
set(TLP_LANGUAGES de en fr it nl pl)
set(_qm_dir ${CMAKE_BINARY_DIR}/i18n)
file(MAKE_DIRECTORY ${_qm_dir})
set(_qrc "<RCC>\n  <qresource prefix=\"/i18n\">\n")
set(_qm_files)
foreach(lang ${TLP_LANGUAGES})
  file(GLOB _ts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/i18n/*_${lang}.ts)
  list(SORT _ts)
  set(_qm ${_qm_dir}/talomir_${lang}.qm)
  if(_ts)
    add_custom_command(OUTPUT ${_qm}
                       COMMAND Qt6::lrelease -silent ${_ts} -qm ${_qm}
                       DEPENDS ${_ts} Qt6::lrelease
                       COMMENT "Translations ${lang}")
  else()
    # No translation yet: an empty catalogue keeps the resource complete.
    add_custom_command(OUTPUT ${_qm}
                       COMMAND ${CMAKE_COMMAND} -E touch ${_qm}
                       COMMENT "Translations ${lang} (none)")
  endif()
  list(APPEND _qm_files ${_qm})
  string(APPEND _qrc "    <file>talomir_${lang}.qm</file>\n")
endforeach()
string(APPEND _qrc "  </qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${_qm_dir}/translations.qrc CONTENT "${_qrc}")
add_custom_target(tlp_translations DEPENDS ${_qm_files})
