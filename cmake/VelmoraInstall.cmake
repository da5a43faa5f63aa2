# Installing the game as a desktop program (cmake --install <build> --prefix P):
#
#   P/bin/velmora                            the launcher (app/velmora.in): the
#                                            stand-in on free ports, the client
#                                            against it, as scripts/run does
#   P/libexec/velmora/                       client, devserver, updatepack
#   P/share/velmora/sample-resources/        the assembled sample resource
#                                            folder, the stand-in's scenario in it
#   P/share/velmora/update-sources/<v>/      the sample update's versions, which
#                                            the launcher packs and signs with
#                                            the player's own key
#   P/share/applications/velmora.desktop     the menu entry (app/velmora.desktop)
#   P/share/icons/hicolor/<N>x<N>/apps/velmora.png   the icon (resources/icon)
#
# Nothing under P is written at run time: the player's storage, the stand-in's
# memory, its log, the update signing key and the signed archives live in the
# XDG folders (see the launcher).
include(GNUInstallDirs)

set(VELMORA_INSTALL_LIBEXEC "${CMAKE_INSTALL_LIBEXECDIR}/velmora")
set(VELMORA_INSTALL_DATA "${CMAKE_INSTALL_DATADIR}/velmora")

# Where an installed client finds its resources, relative to its own folder
# (app/main.cpp): the paths are relative to the prefix, so is this.
file(RELATIVE_PATH VELMORA_INSTALLED_RESOURCES "/prefix/${VELMORA_INSTALL_LIBEXEC}"
     "/prefix/${VELMORA_INSTALL_DATA}/sample-resources")

# The install rules, once every target is defined.
function(velmora_write_install_rules)
  install(TARGETS client devserver updatepack RUNTIME DESTINATION "${VELMORA_INSTALL_LIBEXEC}")
  install(DIRECTORY "${VELMORA_RESOURCE_DIR}/" DESTINATION "${VELMORA_INSTALL_DATA}/sample-resources")
  file(GLOB _versions LIST_DIRECTORIES true "${PROJECT_SOURCE_DIR}/resources/update/*")
  foreach(_v IN LISTS _versions)
    get_filename_component(_name "${_v}" NAME)
    if(IS_DIRECTORY "${_v}" AND _name MATCHES "^[0-9]+$")
      install(DIRECTORY "${_v}/" DESTINATION "${VELMORA_INSTALL_DATA}/update-sources/${_name}")
    endif()
  endforeach()

  file(RELATIVE_PATH _bin_to_prefix "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
  if(_bin_to_prefix STREQUAL "")
    set(_bin_to_prefix ".")
  endif()
  set(VELMORA_LAUNCHER_PREFIX "${_bin_to_prefix}")
  set(_launcher "${PROJECT_BINARY_DIR}/generated/install/velmora")
  configure_file("${PROJECT_SOURCE_DIR}/app/velmora.in" "${_launcher}" @ONLY)
  install(PROGRAMS "${_launcher}" DESTINATION "${CMAKE_INSTALL_BINDIR}")
  install(FILES "${PROJECT_SOURCE_DIR}/app/velmora.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  foreach(_size IN LISTS VELMORA_ICON_SIZES)
    install(FILES "${VELMORA_ICON_DIR}/hicolor/${_size}x${_size}/apps/velmora.png"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
  endforeach()
endfunction()
