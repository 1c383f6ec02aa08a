#pragma once

#include "calendar/DecalageLieu.h"
#include "calendar/HeureLegale.h"
#include "calendar/TableArbres.h"
#include "chart/AfficheTheme.h"
#include "chart/astres/ChargementAstres.h"
#include "chart/astres/DessinAstres.h"
#include "chart/palais/VarPalais.h"
#include "chart/test_astres_commun.h"
#include "drawing/Documents.h"
#include "persons/Personne.h"
#include "platform/db/ControlesDonnees.h"
#include "shared/Contexte.h"
#include "shared/Environnement.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"
#include "shared/ResultatsTheme.h"
#include "support/DossierEssai.h"

#include <QDir>

// Un programme d'essai prêt à dresser des thèmes, pour les essais et les mesures : dossier garni
// des bases construites, tables de référence chargées, une personne dans la liste
// « Personnelle », née le 15/06/1984 à 10:30 (heure solaire), date corrigée posée.
struct ProgrammeThemeEssai
{
    Resultat<void> prepare()
    {
        if (auto r = donnees.reference.ouvre(dossier.fichier("Kelan.dlg"),
                                             plateforme::BaseDonnees::Mode::LectureSeule);
            !r)
            return r;
        if (auto r = donnees.personnes.ouvre(dossier.fichier("Nebor.MDB")); !r)
            return r;
        if (auto r = donnees.personnes.execute(
                QStringLiteral("INSERT INTO Personnelle (Nom, Prenom, Date, heure, sexe, CORRIGE, Ville) "
                               "VALUES (?, ?, '1984-06-15', '10:30', 'M', 1, 'Paris')"),
                {QStringLiteral("Martin"), QStringLiteral("Léa")});
            !r)
            return r;
        for (auto [recordset, base, table] :
             {std::tuple{&donnees.PERSONNE, &donnees.personnes, "Personnelle"},
              std::tuple{&donnees.HEXAGRAMMES, &donnees.reference, "HEXAGRAMMES"},
              std::tuple{&donnees.Arbre, &donnees.reference, "ARBRES"}})
        {
            Resultat<plateforme::Recordset> ouvert =
                plateforme::Recordset::ouvre(*base, QLatin1String(table));
            if (!ouvert)
                return ouvert.erreur();
            *recordset = std::move(ouvert).valeur();
        }
        donnees.PERSONNE.MoveFirst();

        Resultat<TableArbres> arbres = calendrier::ChargeArbres(donnees.Arbre);
        if (!arbres)
            return arbres.erreur();
        ctx.arbres = arbres.valeur();
        if (auto r = theme::ChargeReferenceAstres(donnees.reference, ctx.astres.reference()); !r)
            return r;
        theme::ConstruitTablesAstres(ctx.astres, true);
        theme::InitVarPalais(ctx.palais, false);
        ctx.environnement.RepertoireAppli = dossier.chemin();
        ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(1984, 6, 15, 10, 30);
        ctx.panneauNaissance.TexteDateCorrigee = QStringLiteral("15/06/1984 10:30");
        // Date d'étude : le 1er mars 2024 à midi, sans pays d'étude ouvert.
        ctx.panneauEtude.Date = ValeurDate::depuis(2024, 3, 1);
        ctx.panneauEtude.Heure = ValeurDate(0.5);
        ctx.panneauEtude.DateCalendrier = ValeurDate::depuis(2024, 3, 1);
        return {};
    }

    // Le pays et la ville d'étude, ouverts comme la fenêtre principale les ouvre : les périodes
    // d'heure légale du pays et la ville courante, dont le décalage va au panneau d'étude.
    Resultat<void> LieuEtude(const QString& pays, const QString& ville)
    {
        if (auto r = donnees.paysEtude.ouvre(dossier.fichier(pays + QStringLiteral(".pys"))); !r)
            return r;
        for (auto [recordset, table] : {std::pair{&donnees.CORRDATE2, QStringLiteral("DECALAGE")},
                                        std::pair{&donnees.VillesEtude, pays}})
        {
            Resultat<plateforme::Recordset> ouvert = plateforme::Recordset::ouvre(donnees.paysEtude, table);
            if (!ouvert)
                return ouvert.erreur();
            *recordset = std::move(ouvert).valeur();
        }
        donnees.VillesEtude.MoveFirst();
        if (!donnees.VillesEtude.FindFirst(QStringLiteral("Ville"), ville))
            return faitErreur(QStringLiteral("Ville d'étude absente : ") + ville);
        const calendrier::VilleCourante v = calendrier::LisVilleCourante(donnees.VillesEtude);
        ctx.panneauEtude.TexteDecalageLieu = QString::number(v.decalage);
        calendrier::CalculeDecalageLieu(ctx.lieux, Lieux::Etude, v.decalage);
        return {};
    }

    // Le programme comme il se dresse chez un utilisateur en France : celui de prepare(), avec le
    // pays d'étude et sa ville ouverts (les mesures partent de là).
    Resultat<void> prepareCommeLeProgramme()
    {
        if (Resultat<void> pret = prepare(); !pret)
            return pret;
        return LieuEtude(QStringLiteral("France"), QStringLiteral("Paris"));
    }

    // Le thème avec les méthodes des modes, comme après un clic sur la liste, ou tel qu'une
    // commande le demande.
    Resultat<theme::AffichageTheme> dresse() { return dresse({theme::MethodesChoisies(ctx.modes)}); }
    Resultat<theme::AffichageTheme> dresse(const theme::DemandeTheme& demande)
    {
        return dresseCommeLaFenetre(trace, demande);
    }

    // Le thème tel que la fenêtre le dresse : astres écrits sur la page.
    Resultat<theme::AffichageTheme> dresseAvecAstres()
    {
        return dresseAvecAstres({theme::MethodesChoisies(ctx.modes)});
    }
    Resultat<theme::AffichageTheme> dresseAvecAstres(const theme::DemandeTheme& demande)
    {
        theme::DessinAstres dessin(page, ctx, ctx.theme.zones);
        return dresseCommeLaFenetre(dessin, demande);
    }

    // La copie « Calendrier.pdf » que la fenêtre principale écrit quand l'utilisateur la veut.
    Resultat<QString> copieCalendrier(const theme::AffichageTheme& affichage)
    {
        return dessin::SauvePdfDossier(page, ctx.environnement.RepertoireAppli, affichage.dossierPdf,
                                       QStringLiteral("Calendrier.pdf"));
    }

    // Comme la fenêtre principale : l'avertissement de l'heure solaire avant le thème, puis ses
    // avertissements montrés et ses piliers écrits dans la fiche, même quand il a échoué.
    Resultat<theme::AffichageTheme> dresseCommeLaFenetre(theme::TraceAstres& traceAstres,
                                                         const theme::DemandeTheme& demande)
    {
        const auto montre = [this](const calendrier::Avertissement& a)
        { dialogues.message(a.message, plateforme::Boutons::Ok, a.titre); };
        if (const auto avertissement =
                theme::AvertissementHeureSolaire(ctx.modes, ctx.panneauNaissance, ctx.personne))
            montre(*avertissement);
        theme::AffichageTheme affichage =
            theme::AfficheTheme(ctx, donnees, page, services, traceAstres, demande);
        for (const calendrier::Avertissement& a : affichage.corrections.avertissements)
            montre(a);
        if (affichage.corrections.reglagesChanges)
            ++sauvegardesReglages;
        if (affichage.piliers)
            if (Resultat<void> ecrite =
                    personnes::EcritPiliersNaissance(donnees.PERSONNE, *affichage.piliers);
                !ecrite)
                return ecrite.erreur();
        if (affichage.erreur)
            return *affichage.erreur;
        return affichage;
    }

    QString cheminTheme() const
    {
        return QDir(dossier.chemin()).filePath(QStringLiteral("Dossiers/Martin Léa/Theme.pdf"));
    }

    DossierEssai dossier;
    plateforme::ControlesDonnees donnees;
    Contexte ctx;
    page::ControlePage page;
    plateforme::DialoguesScriptes dialogues;
    theme::ServicesTheme services{dialogues, {}, {}};
    TraceEnregistree trace;
    int sauvegardesReglages = 0; // thèmes qui ont demandé d'enregistrer les réglages
};
