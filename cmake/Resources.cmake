# The pictures and sounds are the same for every preset, so they are made once, in build/resources.
# Each preset's folder links to them, and the executables look for that link beside their own folder.
set(QUENDALO_RESOURCES "" CACHE PATH "A finished resource folder to use instead of making one")

if(QUENDALO_RESOURCES)
    set(resource_dir ${QUENDALO_RESOURCES})
    add_custom_target(resources)
else()
    set(resource_dir ${PROJECT_SOURCE_DIR}/build/resources)
    file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*.py
         ${PROJECT_SOURCE_DIR}/assets/*.svg)
    # Debian's Python modules are seen by Debian's python3, which may not be the first on the PATH.
    find_program(ASSET_PYTHON python3 HINTS /usr/bin REQUIRED)
    add_custom_command(
        OUTPUT ${resource_dir}-recipes.json
        COMMAND ${ASSET_PYTHON} -B ${PROJECT_SOURCE_DIR}/assets/build.py --out ${resource_dir}
        DEPENDS ${asset_sources}
        COMMENT "Making the pictures and sounds"
        USES_TERMINAL)
    add_custom_target(resources ALL DEPENDS ${resource_dir}-recipes.json)
endif()

file(CREATE_LINK ${resource_dir} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
