// Le programme qu'un essai arrête net (kill -9) à un moment quelconque : démarrage du dossier de
// données, compactage, sauvegarde, puis enregistrement de personnes, chacune annoncée sur la
// sortie une fois écrite. Arguments : le dossier du programme, le numéro du tour et le nombre de
// personnes à enregistrer.
#include "persons/BasesDonnees.h"
#include "persons/DossierProgramme.h"
#include "persons/Personne.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 64;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const QString tour = QString::fromLocal8Bit(argv[2]);
    // Les questions reçoivent leur réponse par défaut ; chaque message est rapporté.
    plateforme::DialoguesScriptes dialogues;
    // Le programme est chargé : les étapes qu'on peut interrompre commencent.
    std::printf("depart\n");
    std::fflush(stdout);

    auto verrou = personnes::VerrouDossier::prends(dossier);
    if (!verrou)
        return 3;
    const auto acces = personnes::compact_bdd(dossier, dialogues);
    for (const auto& m : dialogues.messages)
        std::fprintf(stderr, "message : %s\n", qPrintable(m.texte));
    if (!acces)
        return 2;
    plateforme::ControlesDonnees c;
    if (!personnes::Open_Bdd(c, dossier, *acces) ||
        !personnes::OuvreListe(c.PERSONNE, c.personnes, QStringLiteral("Personnelle")))
        return 4;
    const int nombre = QString::fromLocal8Bit(argv[3]).toInt();
    for (int n = 0; n < nombre; ++n)
    {
        const QString nom = QStringLiteral("T%1-%2").arg(tour).arg(n);
        if (!personnes::AjoutePersonne(c.PERSONNE, c.personnes) ||
            !personnes::EcritChamps(c.PERSONNE,
                                    {{QStringLiteral("Nom"), nom}, {QStringLiteral("Prenom"), tour}}))
            return 5;
        std::printf("%s\n", qPrintable(nom));
        std::fflush(stdout);
    }
    personnes::close_Bdd(c);
    return 0;
}
