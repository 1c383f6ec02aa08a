#pragma once

#include "chart/GrillePalais.h"
#include "chart/palais/VarPalais.h"
#include "composition/EtatComposition.h"
#include "composition/ReferenceComposition.h"
#include "inspector/DescriptionsTheme.h"
#include "platform/db/BaseDonnees.h"
#include "platform/db/Recordset.h"
#include "shared/Contexte.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Un petit thème tracé pour l'inspecteur : Destin au palais 3, Barre de Coupe sur les palais 1
// et 2, Barre de Néant sur 2 et 3, portails de l'année et du mois au palais 4, du jour au 9, de
// l'heure au 12, décennie courante au palais 5 ; quelques astres et hexagrammes dans les tables.
struct ThemeEssaiInspecteur
{
    // Noms des maisons depuis le Destin.
    static QString Maison(int secteur)
    {
        static const char* const noms[12] = {"Personnalité", "Parents", "Bonheur",  "Biens",
                                             "Carrière",     "Amis",    "Voyages",  "Santé",
                                             "Richesse",     "Enfants", "Conjoint", "Fratrie"};
        return QString::fromUtf8(noms[secteur - 1]);
    }

    void prepare()
    {
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(base.ouvreOuCree(dossier.filePath("ref.db")).ok());
        ASSERT_TRUE(base.execute("CREATE TABLE ASTRES (numAstre INTEGER, TYPEDISPO TEXT, Qualite TEXT, "
                                 "Nature TEXT, Direction TEXT, DescMeta TEXT, Decription TEXT, "
                                 "PartieCorps TEXT, Aliments TEXT, Objets TEXT)")
                        .ok());
        const QVariant nul;
        const QList<QVariantList> astres = {
            {5, "Mobile", nul, "Eau", nul, nul, "Il disperse ce qu'il touche.", nul, nul, nul},
            {7, "Fixe", "Faste", "Bois", "Est", "Veille sur %5%.", "Il ordonne la maison.", "Foie",
             "Blé et %5%", "Règle"},
            {99, nul, nul, nul, nul, nul, "La coupe tranche les appuis.", nul, nul, nul},
            {105, nul, nul, nul, nul, nul, "Le néant vide les promesses.", nul, nul, nul},
        };
        for (const QVariantList& ligne : astres)
            ASSERT_TRUE(base.execute("INSERT INTO ASTRES VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", ligne).ok());
        ASSERT_TRUE(base.execute("CREATE TABLE HEXAGRAMMES (num INTEGER, Nom TEXT, comment TEXT, "
                                 "Connexion TEXT, Jugement TEXT, CommentDecision TEXT)")
                        .ok());
        for (int n : {1, 3, 12, 20, 30, 40})
            ASSERT_TRUE(base.execute("INSERT INTO HEXAGRAMMES VALUES (?, ?, ?, ?, ?, ?)",
                                     {n, QStringLiteral("Nom%1").arg(n), QStringLiteral("Com%1").arg(n),
                                      QStringLiteral("Cx%1").arg(n), QStringLiteral("Jugement%1").arg(n),
                                      QStringLiteral("Decision%1").arg(n)})
                            .ok());
        auto a = plateforme::Recordset::ouvre(base, "ASTRES");
        ASSERT_TRUE(a.ok());
        ASTRES = std::move(a).valeur();
        auto h = plateforme::Recordset::ouvre(base, "HEXAGRAMMES");
        ASSERT_TRUE(h.ok());
        HEXAGRAMMES = std::move(h).valeur();

        theme::InitVarPalais(ctx.palais, false);
        theme::RempliCoordPortails(ctx.palais);
        theme::InitGrillePalais(ctx.theme, 1);
        ctx.theme.NumPalaisDestin = 3;
        for (int p = 1; p <= 12; ++p)
            ctx.palais.TabPalais(p).NomSecteur = Maison(((p - 3 + 12) % 12) + 1);
        ctx.astres.NomsFrancaisAstres(5) = QStringLiteral("Fleuve Errant");
        ctx.astres.NomsFrancaisAstres(7) = QStringLiteral("Grand Intendant");
        ctx.palais.TabPalais(1).AstresPrimaires(1) = 7;
        ctx.palais.TabPalais(6).AstresTertiaires(2) = 5;
        ctx.palais.TabPalais(2).AstresSecondaires(6) = 5;
        ctx.astres.PalaisBarreCoupe = 1;
        ctx.astres.PalaisBarreNeant = 2;
        ctx.calendrier.QualiteAnneeEtude = QStringLiteral("+");
        ctx.modes.MethodePortails = true;
        ctx.periodes.PortailAnnee = 4;
        ctx.periodes.PortailMois = 4;
        ctx.periodes.PortailJour = 9;
        ctx.periodes.PortailHeure = 12;
        ctx.periodes.NumHexagrammeAnnee = 12;
        ctx.periodes.NumHexagrammeMois = 40;
        ctx.periodes.NumHexagrammeJour = 20;
        ctx.periodes.NumHexagrammeHeure = 30;
        ctx.periodes.NumPalaisDecennieCourante = 5;
        ctx.periodes.NumHexagrammeDecennie = 3;
        ctx.theme.NumHexagrammeDestin = 1;
        reference->secteurs = {
            {1, QStringLiteral("Personnalité"), QStringLiteral("Le caractère, marqué par %7%.")},
            {11, QStringLiteral("Conjoint"), QStringLiteral("L'union et ce qui la soutient.")},
        };
    }

    inspecteur::SourcesDescriptions sources() { return {ctx, reference, etat, ASTRES, HEXAGRAMMES}; }

    QTemporaryDir dossier;
    plateforme::BaseDonnees base;
    plateforme::Recordset ASTRES;
    plateforme::Recordset HEXAGRAMMES;
    Contexte ctx;
    LueAuBesoin<composition::ReferenceComposition> reference;
    composition::EtatComposition etat;
};

// Points de la page du thème (pour cent de la surface imprimable) et ce qu'ils décrivent : le
// panneau 3 de la barre d'état et le titre de la fenêtre, vide quand rien n'est décrit.
struct PointAttendu
{
    const char* quoi;
    double x;
    double y;
    const char* panneau3;
    const char* titre;
};

inline const PointAttendu kPointsTheme[] = {
    {"en-tête gauche du palais 1", 52, 75.6, "Palais : Conjoint  Astre :  Sect : 11", "Conjoint"},
    {"ligne 1 des primaires du palais 1", 62, 79, "Palais : Conjoint  Astre : Grand Intendant Sect : 11",
     "Grand Intendant"},
    {"ligne vide", 62, 81, "Palais : Conjoint  Astre : Aucun Sect : 0", ""},
    {"ligne 2 des tertiaires du palais 6", 20, 5.5, "Palais : Biens  Astre : Fleuve Errant Sect : 4",
     "Fleuve Errant"},
    {"barre sur une ligne d'astre du palais 2", 26, 88, "Palais : Fratrie  Astre : Fleuve Errant Sect : 12",
     "Barres de Coupe et de Néant"},
    {"portails de l'année et du mois", 34, 60, "Portail : Parents", "Hexagramme(s) n°12 / 40"},
    {"portail du jour", 72, 36, "Portail : Voyages", "Hexagramme(s) n°20"},
    {"portail de l'heure", 72, 74, "Portail : Enfants", "Hexagramme(s) n°30"},
    {"portail sans hexagramme", 60, 74, "Portail : Conjoint", ""},
    {"décennie courante", 20, 26, "Palais : Bonheur  Astre :  Sect : 0", "Hexagramme(s) n°3"},
    {"hexagramme du Destin", 59, 39, "Case Centrale : Hexagramme n°1", "Hexagramme n°1"},
    {"centre hors de l'hexagramme", 45, 45, "Case Centrale", ""},
    {"loin sous le carré", 50, 130, "Palais : Conjoint  Astre :  Sect : 0", ""},
    {"loin à droite", 130, 50, "Palais : Richesse  Astre :  Sect : 0", ""},
};
