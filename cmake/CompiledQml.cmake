# QML compiled at build time. The QML and JavaScript files of a resource file are compiled by
# qmlcachegen, as the Qt Quick Compiler does, and a loader hands the compiled units to the QML engine
# by their resource path; the engine then neither parses nor compiles them at run time. The resource
# file goes through the target's AUTORCC, which lists file names holding "&" that the Qt Quick
# Compiler's own resource step splits. The QML files stay in the resources.
function(pelmora_compiled_qml target resource)
    get_target_property(rcc Qt5::rcc IMPORTED_LOCATION)
    get_filename_component(tools ${rcc} DIRECTORY)
    set(qmlcachegen ${tools}/qmlcachegen)
    if(NOT EXISTS ${qmlcachegen})
        message(FATAL_ERROR "qmlcachegen not found beside ${rcc}")
    endif()

    get_filename_component(input ${resource} ABSOLUTE)
    get_filename_component(name ${input} NAME_WE)
    set(output_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_compiled_qml)
    file(MAKE_DIRECTORY ${output_dir})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})

    # The loader takes over the resource file's name; the resources are registered under this one.
    set(renamed ${output_dir}/${name}_qmlcache.qrc)
    execute_process(COMMAND ${qmlcachegen} --filter-resource-file ${input} -o ${renamed}
                    RESULT_VARIABLE filtered)
    execute_process(COMMAND ${rcc} -list ${input} OUTPUT_VARIABLE listed RESULT_VARIABLE listing)
    if(NOT filtered EQUAL 0 OR NOT listing EQUAL 0)
        message(FATAL_ERROR "Unable to read the resource file ${input}")
    endif()
    string(REGEX REPLACE "[\r\n]+" ";" listed "${listed}")

    set(units)
    get_filename_component(resource_dir ${input} DIRECTORY)
    foreach(file ${listed})
        if(file MATCHES "\\.(qml|js)$")
            file(RELATIVE_PATH relative ${resource_dir} ${file})
            string(REGEX REPLACE "[/.]" "_" unit ${relative})
            set(unit ${output_dir}/${unit}.cpp)
            add_custom_command(OUTPUT ${unit}
                               COMMAND ${qmlcachegen} --resource=${input} ${file} -o ${unit}
                               DEPENDS ${file} ${input}
                               VERBATIM)
            list(APPEND units ${unit})
        endif()
    endforeach()

    # qmlcachegen writes a loader only to a file of this name.
    set(loader ${output_dir}/qmlcache_loader.cpp)
    add_custom_command(OUTPUT ${loader}
                       COMMAND ${qmlcachegen} --resource-file-mapping=${input}=${renamed} ${input} -o ${loader}
                       DEPENDS ${input}
                       VERBATIM)
    target_sources(${target} PRIVATE ${renamed} ${units} ${loader})
endfunction()
