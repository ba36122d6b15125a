# Run while installing, when the prefix is known: the menu entry names the binary by its full
# path, so it starts from any prefix, not only one on PATH.
set(QB_TRY_EXEC "${CMAKE_INSTALL_PREFIX}/bin/quillbrook")
if(QB_TRY_EXEC MATCHES "[\"'\\\\$`%=;]")
  # Characters the entry's command line would need escaped twice over: fall back to PATH.
  message(WARNING "the menu entry starts \"quillbrook\" from PATH: the prefix ${CMAKE_INSTALL_PREFIX} holds "
                  "characters a menu entry cannot name plainly")
  set(QB_BINARY quillbrook)
  set(QB_TRY_EXEC quillbrook)
elseif(QB_TRY_EXEC MATCHES " ")
  set(QB_BINARY "\"${QB_TRY_EXEC}\"")
else()
  set(QB_BINARY "${QB_TRY_EXEC}")
endif()
configure_file("${QB_DESKTOP_TEMPLATE}" "${QB_DESKTOP_ENTRY}" @ONLY)
