# Fonctions communes de construction : une bibliothèque statique par dossier de src/,
# une bibliothèque « _ui » pour ses fenêtres (sous-dossier ui/), un programme de test par dossier.

# Avec Ninja, moc ne repasse sur une cible que si l'un des fichiers qu'il a lus la dernière fois a
# changé : un fichier ajouté à un dossier, que CONFIGURE_DEPENDS trouve bien, n'en était pas, et un
# nouvel en-tête Q_OBJECT laissait « undefined reference to vtable ». La liste des sources est donc
# écrite dans un en-tête de la cible, récrit seulement quand elle change : moc l'a lu, il repasse.
function(kelan_moc_suit_les_sources cible)
    set(liste "${CMAKE_CURRENT_BINARY_DIR}/${cible}_sources.h")
    list(JOIN ARGN "\n// " contenu)
    file(CONFIGURE OUTPUT "${liste}" CONTENT "// ${contenu}\n")
    target_sources(${cible} PRIVATE "${liste}")
endfunction()

function(kelan_options_compilation cible)
    target_compile_options(${cible} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
    if(KELAN_WERROR)
        target_compile_options(${cible} PRIVATE -Werror)
    endif()
    target_compile_definitions(${cible} PRIVATE QT_NO_KEYWORDS QT_DISABLE_DEPRECATED_UP_TO=0x060000)
endfunction()

# kelan_bibliotheque(nom DOSSIER dossier DEPEND cibles... [UI_DEPEND cibles...])
function(kelan_bibliotheque nom)
    cmake_parse_arguments(ARG "" "DOSSIER" "DEPEND;UI_DEPEND" ${ARGN})
    set(dossier "${CMAKE_SOURCE_DIR}/src/${ARG_DOSSIER}")
    # L'ordre des déclarations est celui des couches, que l'essai des inclusions relit.
    set_property(GLOBAL APPEND PROPERTY KELAN_COUCHES ${ARG_DOSSIER})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dossier}/*.cpp" "${dossier}/*.h")
    # Les fenêtres (tout ce qui inclut QtWidgets) vivent dans les sous-dossiers ui/.
    set(sources_ui ${sources})
    list(FILTER sources EXCLUDE REGEX "/ui/")
    list(FILTER sources_ui INCLUDE REGEX "/ui/")
    file(GLOB ressources CONFIGURE_DEPENDS "${dossier}/*.qrc")

    add_library(kelan_${nom} STATIC ${sources} ${ressources})
    kelan_moc_suit_les_sources(kelan_${nom} ${sources})
    target_include_directories(kelan_${nom} PUBLIC "${CMAKE_SOURCE_DIR}/src")
    target_link_libraries(kelan_${nom} PUBLIC Qt6::Core ${ARG_DEPEND})
    kelan_options_compilation(kelan_${nom})

    if(sources_ui)
        add_library(kelan_${nom}_ui STATIC ${sources_ui})
        kelan_moc_suit_les_sources(kelan_${nom}_ui ${sources_ui})
        target_link_libraries(kelan_${nom}_ui PUBLIC kelan_${nom} Qt6::Widgets ${ARG_UI_DEPEND})
        kelan_options_compilation(kelan_${nom}_ui)
    endif()
endfunction()

# kelan_programme_test(nom SOURCES fichiers... LIBS cibles... [LABEL unit|ui]) : le programme
# test_<nom>. Il attend les bases construites (kelan_donnees), pas le programme ni le guide : une
# ligne changée dans src/ ne refait que les bibliothèques qu'elle touche et ce programme.
function(kelan_programme_test nom)
    cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_LABEL)
        set(ARG_LABEL unit)
    endif()
    add_executable(test_${nom} ${ARG_SOURCES})
    kelan_moc_suit_les_sources(test_${nom} ${ARG_SOURCES})
    target_link_libraries(test_${nom} PRIVATE ${ARG_LIBS} kelan_testsupport GTest::gtest GTest::gmock)
    kelan_options_compilation(test_${nom})
    target_compile_definitions(test_${nom} PRIVATE
        KELAN_DONNEES_CONSTRUITES="${KELAN_DONNEES_CONSTRUITES}"
        KELAN_SOURCES="${CMAKE_SOURCE_DIR}")
    add_dependencies(test_${nom} kelan_donnees)
    gtest_discover_tests(test_${nom}
        PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        DISCOVERY_TIMEOUT 60)
endfunction()

# kelan_tests(dossier LIBS cibles... [LABEL unit|ui] [SAUF fichiers...]) : un programme de test
# par dossier de tests/, de tous ses fichiers sauf ceux nommés.
function(kelan_tests dossier)
    cmake_parse_arguments(ARG "" "LABEL" "LIBS;SAUF" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/*.cpp")
    foreach(exclu IN LISTS ARG_SAUF)
        list(REMOVE_ITEM sources "${CMAKE_CURRENT_SOURCE_DIR}/${dossier}/${exclu}")
    endforeach()
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" nom "${dossier}")
    kelan_programme_test(${nom} SOURCES ${sources} LIBS ${ARG_LIBS} LABEL ${ARG_LABEL})
endfunction()
