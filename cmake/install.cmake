# An installation is bin/ and a copy of data/. The files under client/ belong to the site once
# they are there: its settings and its master counter survive a new installation.

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME data)

install(DIRECTORY DESTINATION bin)
install(DIRECTORY data/ DESTINATION . PATTERN client EXCLUDE)

foreach(site_file client/instsite/environ.cfg client/mvxconf/workzone.num)
    cmake_path(GET site_file PARENT_PATH site_directory)
    install(CODE "
        if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${site_file}\")
            file(INSTALL \"${PROJECT_SOURCE_DIR}/data/${site_file}\"
                 DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${site_directory}\")
        endif()")
endforeach()
