#pragma once

#include "calendar/test_piliers_contexte.h"
#include "chart/palais/VarPalais.h"
#include "chart/periodes/ServicesPeriodes.h"
#include "platform/dialogs/Dialogues.h"
#include "shared/Contexte.h"
#include "shared/Lieux.h"
#include "shared/Panneaux.h"

#include <QString>
#include <vector>

// Le chantier des essais des périodes : un contexte avec la table des soixante couples et les
// palais, un lieu d'étude sans décalage légal ni décalage de ville, et des services qui
// enregistrent ce qu'on leur demande.
struct ChantierPeriodes
{
    struct Hexagramme
    {
        double x, y;
        int haut, bas;
        bool sens;
        double echelle;
    };

    ChantierPeriodes()
    {
        theme::InitVarPalais(ctx.palais, false);
        ctx.panneauEtude.TexteDecalageLieu = QStringLiteral("0.00");
        ctx.modes.MethodePortails = true;
    }

    // La date d'étude du panneau, « jj/mm/aaaa », et son heure.
    void etudie(const QString& date, int heure = 12, int minute = 0)
    {
        ctx.panneauEtude.Heure = ValeurDate::depuis(1899, 12, 30, heure, minute);
        const Resultat<ValeurDate> d = ValeurDate::lisJJMMAAAA(date);
        ASSERT_TRUE(d.ok()) << qPrintable(date);
        ctx.panneauEtude.Date = *d;
        ctx.panneauEtude.DateCalendrier = *d;
    }

    // Naissance saisie (panneau) et corrigée (heure solaire).
    void naitLe(int annee, int mois, int jour, int heure = 12, int minute = 0)
    {
        ctx.lieux.DateNaissanceCorrigee = ValeurDate::depuis(annee, mois, jour, heure, minute);
        ctx.panneauNaissance.Date = ctx.lieux.DateNaissanceCorrigee.dateSeule();
    }

    Contexte ctx = ContexteAvecArbres();
    plateforme::DialoguesScriptes dialogues;
    // Heures légales moins le décalage légal : l'heure légale du lieu d'étude est d'avance de
    // `avanceLegaleHeures` sur le temps universel.
    double avanceLegaleHeures = 0;
    std::vector<ValeurDate> joursCliques;
    std::vector<Hexagramme> hexagrammes;
    int decennieMontree = 0;

    periodes::ServicesPeriodes services{dialogues,
                                        [this](ValeurDate legale)
                                        {
                                            calendrier::CorrectionLegale c;
                                            c.resultat = legale.plusHeures(-avanceLegaleHeures);
                                            return c;
                                        },
                                        [this](ValeurDate jour) { joursCliques.push_back(jour); },
                                        [this](page::ControlePage&, ZonesDessinees&, double x, double y,
                                               int haut, int bas, bool sens, double echelle, const QRectF&) {
                                            hexagrammes.push_back({x, y, haut, bas, sens, echelle});
                                        },
                                        [this] { decennieMontree = ctx.NumDecennie; }};
    periodes::NaissanceTheme naissance;
};
