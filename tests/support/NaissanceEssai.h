#pragma once

#include "chart/test_theme_essai.h"

#include <QFile>

// Des thèmes dressés en série sur le programme d'essai : chaque naissance, tirée au sort ou
// choisie par l'essai, est posée sur la personne d'essai comme la fenêtre principale la pose.

struct NaissanceEssai
{
    bool homme = true;
    ValeurDate date; // heure solaire, déjà corrigée
};

// Avant une série de thèmes : la fiche, récrite à chaque thème, s'écrit sans attendre le disque,
// et un fichier à la place du dossier des copies fait dresser les thèmes sans copie PDF.
inline Resultat<void> PrepareSerieDeThemes(ProgrammeThemeEssai& p)
{
    if (auto r = p.donnees.personnes.execute(QStringLiteral("PRAGMA synchronous = OFF")); !r)
        return r;
    QFile bouchon(p.dossier.fichier(QStringLiteral("Dossiers")));
    if (!bouchon.open(QIODevice::WriteOnly))
        return faitErreur(QStringLiteral("Le dossier des copies n'a pas été bouché."), bouchon.errorString());
    return {};
}

// La naissance écrite sur la fiche de la personne et dans le panneau de naissance, comme quand on
// choisit une personne dans la liste : le sexe aussi (les périodes et les rapports le lisent
// là), et la décennie à chercher à nouveau.
inline Resultat<void> PoseNaissance(ProgrammeThemeEssai& p, const NaissanceEssai& n)
{
    plateforme::Recordset& fiche = p.donnees.PERSONNE;
    fiche.Edit();
    fiche.setField(QStringLiteral("sexe"), n.homme ? QStringLiteral("M") : QStringLiteral("F"));
    const ValeurDate::Parties d = n.date.parties();
    fiche.setField(QStringLiteral("Date"), QStringLiteral("%1-%2-%3")
                                               .arg(d.annee)
                                               .arg(d.mois, 2, 10, QLatin1Char('0'))
                                               .arg(d.jour, 2, 10, QLatin1Char('0')));
    fiche.setField(QStringLiteral("heure"), n.date.formatHHmm());
    if (auto r = fiche.Update(); !r)
        return r;
    p.ctx.panneauNaissance.Homme = n.homme;
    p.ctx.lieux.DateNaissanceCorrigee = n.date;
    p.ctx.panneauNaissance.TexteDateCorrigee = n.date.formatJJMMAAAAHHmm();
    p.ctx.modes.DecennieFixee = false;
    return {};
}

// La naissance posée, puis son thème dressé (sans écrire les astres sur la page).
inline Resultat<theme::AffichageTheme> DresseNaissance(ProgrammeThemeEssai& p, const NaissanceEssai& n)
{
    if (auto r = PoseNaissance(p, n); !r)
        return r.erreur();
    return p.dresse();
}
