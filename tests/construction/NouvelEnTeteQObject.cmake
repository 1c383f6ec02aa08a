# Un en-tête Q_OBJECT ajouté à un dossier qui existe se lie dès la construction suivante. Un petit
# projet bâti par cmake/Kelan.cmake est construit, reçoit un nouvel en-tête et se reconstruit.
# Lancé par ctest : cmake -DSOURCES=<dépôt> -DDOSSIER=<dossier de travail> -P <ce fichier>.

function(ecrit chemin contenu)
    file(WRITE "${DOSSIER}/projet/${chemin}" "${contenu}")
endfunction()

function(construit etape)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${DOSSIER}/construction" RESULT_VARIABLE echec
                    OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
    if(echec)
        message(FATAL_ERROR "Construction impossible ${etape} :\n${sortie}")
    endif()
endfunction()

file(REMOVE_RECURSE "${DOSSIER}")
ecrit(CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(Essai LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Core)
include(\"${SOURCES}/cmake/Kelan.cmake\")
kelan_bibliotheque(essai DOSSIER essai DEPEND Qt6::Core)
add_executable(programme programme.cpp)
target_link_libraries(programme PRIVATE kelan_essai)
")
ecrit(src/essai/Premier.h "#pragma once\nint premier();\n")
ecrit(src/essai/Premier.cpp "#include \"essai/Premier.h\"\nint premier()\n{\n    return 1;\n}\n")
ecrit(programme.cpp "#include \"essai/Premier.h\"\nint main()\n{\n    return premier() == 1 ? 0 : 1;\n}\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -G Ninja -S "${DOSSIER}/projet" -B "${DOSSIER}/construction"
                RESULT_VARIABLE echec OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
if(echec)
    message(FATAL_ERROR "Configuration impossible :\n${sortie}")
endif()
construit("du projet")

ecrit(src/essai/Signal.h "#pragma once
#include <QObject>
class Signal : public QObject
{
    Q_OBJECT
public:
    void emet();
Q_SIGNALS:
    void emis();
};
")
ecrit(src/essai/Signal.cpp "#include \"essai/Signal.h\"\nvoid Signal::emet()\n{\n    Q_EMIT emis();\n}\n")
ecrit(programme.cpp "#include \"essai/Premier.h\"
#include \"essai/Signal.h\"
int main()
{
    Signal s;
    s.emet();
    return premier() == 1 ? 0 : 1;
}
")
construit("après l'ajout d'un en-tête Q_OBJECT")
