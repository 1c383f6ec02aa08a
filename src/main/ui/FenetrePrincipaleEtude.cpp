/*
 * Keeps the study panel (date, time, country and city of study) in step with the study context. At
 * startup, ouvrePaysEtude picks the saved country, loads its database and legal-time periods,
 * fills the cities and restores the saved city. It then hands off to changeVilleEtude, which in
 * turn calls Cal322_Click. Cal322_Click copies the panel into contexte_, corrects the study date,
 * saves the configuration and redisplays the panel. Programmatic changes run behind QSignalBlocker
 * so that user handlers do not fire again while the code is updating. NumPaysEtudeChoisi,
 * periodesEtude_ and villeEtudeTrouvee_ carry state from one step to the next.
 */
#include "chart/AfficheTheme.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/PanneauDateEtude.h"
#include "persons/BasesDonnees.h"
#include "persons/Configuration.h"
#include "persons/DateEtude.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Environnement.h"
#include "shared/Journal.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QComboBox>
#include <QLabel>

namespace principal
{

// Fenêtre principale : le panneau de la date d'étude, le pays et la ville d'étude.

using namespace principal::fenetre;

QComboBox* FenetrePrincipale::choixPaysEtude() const
{
    return panneauEtude_->choixPaysEtude;
}

void FenetrePrincipale::ouvrePaysEtude()
{
    QComboBox* paysEtude = panneauEtude_->choixPaysEtude;
    // An empty saved country means "France".
    const QString pays =
        contexte_.reglages.PaysEtude.isEmpty() ? QStringLiteral("France") : contexte_.reglages.PaysEtude;
    int index = paysEtude->findText(pays);
    // Un pays d'étude qui n'est plus dans la liste : la France, ou à défaut le premier pays.
    if (index < 0)
        index = std::max(0, paysEtude->findText(QStringLiteral("France")));
    // With an empty list, findText gives -1, max(0, -1) gives 0, and 0 >= count 0 stops here.
    if (index >= paysEtude->count())
        return;
    {
        // The blocker keeps changePaysEtude from running for this selection; NumPaysEtudeChoisi is
        // set just after, so later user choices are compared with it.
        const QSignalBlocker bloque(paysEtude);
        paysEtude->setCurrentIndex(index);
    }
    NumPaysEtudeChoisi = paysEtude->currentData().toInt();
    chargePaysEtude(paysEtude->currentText());
    // La ville mémorisée (sans elle, la première du pays), puis la date d'étude corrigée.
    {
        const QSignalBlocker bloque(panneauEtude_->choixVilleEtude);
        panneauEtude_->choixVilleEtude->setEditText(
            personnes::VilleEtudeOuPremiere(donnees_.VillesEtude, contexte_.reglages.VilleEtude));
    }
    changeVilleEtude();
}

void FenetrePrincipale::chargePaysEtude(const QString& pays)
{
    // The periods are cleared first, so a country whose database or periods fail to load leaves
    // none behind from the previous country; the city list is refilled either way.
    periodesEtude_.clear();
    if (auto ouvert = personnes::Open_Bdd_Pays_Etude(donnees_, contexte_.environnement.RepertoireAppli, pays);
        !ouvert)
        qCWarning(journal::principal, "Pays d'étude : %s", qPrintable(ouvert.erreur().detail));
    else if (auto periodes = calendrier::LisPeriodes(donnees_.CORRDATE2); !periodes)
        qCWarning(journal::principal, "Heures légales de %s : %s", qPrintable(pays),
                  qPrintable(periodes.erreur().detail));
    else
        periodesEtude_ = std::move(periodes).valeur();
    remplitVillesEtude();
}

void FenetrePrincipale::remplitVillesEtude()
{
    // Les villes du pays d'étude dans l'ordre de leur table ; le texte tapé reste.
    QComboBox* villes = panneauEtude_->choixVilleEtude;
    const QSignalBlocker bloque(villes);
    const QString texte = villes->currentText();
    villes->clear();
    plateforme::Recordset& table = donnees_.VillesEtude;
    if (table.estOuvert())
    {
        // Walking the table moves its cursor, and LisVilleCourante later reads the current record,
        // so the position is restored; a negative bookmark or a failed return falls back to the
        // first city.
        const plateforme::Recordset::Signet courante = table.Bookmark();
        QStringList noms;
        for (table.MoveFirst(); !table.estEOF(); table.MoveNext())
            noms << table.Fields(QStringLiteral("Ville")).toString();
        villes->addItems(noms);
        if (courante < 0 || !table.allerAuSignet(courante))
            table.MoveFirst();
    }
    villes->setEditText(texte);
}

void FenetrePrincipale::changePaysEtude()
{
    QComboBox* paysEtude = panneauEtude_->choixPaysEtude;
    const int numero = paysEtude->currentData().toInt();
    // Choosing the country already loaded, or having no selection, reloads nothing.
    if (paysEtude->currentIndex() < 0 || numero == NumPaysEtudeChoisi)
        return;
    NumPaysEtudeChoisi = numero;
    chargePaysEtude(paysEtude->currentText());
    {
        const QSignalBlocker bloque(panneauEtude_->choixVilleEtude);
        panneauEtude_->choixVilleEtude->setEditText(
            personnes::VilleEtudeOuPremiere(donnees_.VillesEtude, QString()));
    }
    changeVilleEtude();
}

void FenetrePrincipale::changeVilleEtude()
{
    // This result tells Cal322_Click whether a zone and offset may be read from the city table.
    villeEtudeTrouvee_ =
        personnes::ChoisitVilleEtude(contexte_.panneauEtude, contexte_.lieux, donnees_.VillesEtude,
                                     panneauEtude_->choixVilleEtude->currentText());
    panneauEtude_->decalageVilleEtude->setText(contexte_.panneauEtude.TexteDecalageLieu);
    Cal322_Click();
}

void FenetrePrincipale::Cal322_Click()
{
    // The panel is read first because CorrigeDateEtude works on contexte_, not on the widgets.
    lisPanneauEtude();
    // Sans ville d'étude trouvée, aucune zone ni décalage ne vient d'une ville.
    const calendrier::VilleCourante ville =
        villeEtudeTrouvee_ ? calendrier::LisVilleCourante(donnees_.VillesEtude) : calendrier::VilleCourante{};
    if (const auto avertissement = personnes::CorrigeDateEtude(contexte_, periodesEtude_, ville))
        montre(*avertissement);
    // The configuration is saved after every correction.
    SauveConfig();
    montrePanneauEtude();
}

void FenetrePrincipale::Maintenant()
{
    const ValeurDate maintenant = ValeurDate::maintenant();
    const ValeurDate::Parties p = maintenant.parties();
    {
        const QSignalBlocker bloque(panneauEtude_->heureEtude);
        // The widget keeps the seconds, but heureDe drops them when the panel is read.
        panneauEtude_->heureEtude->setTime(QTime(p.heure, p.minute, p.seconde));
    }
    panneauEtude_->dateEtude->setDate(maintenant);
    Cal322_Click();
}

void FenetrePrincipale::afficheDateEtude()
{
    // The size is adjusted before showing; montrePanneauEtude only resizes the panel while it is
    // visible.
    panneauEtude_->adjustSize();
    panneauEtude_->show();
    panneauEtude_->raise();
}

void FenetrePrincipale::lisPanneauEtude()
{
    const PanneauDateEtude& e = *panneauEtude_;
    PanneauEtude& etude = contexte_.panneauEtude;
    etude.DateCalendrier = e.dateEtude->date();
    etude.Date = e.dateEtude->dateRetenue();
    etude.Heure = heureDe(e.heureEtude);
    etude.TextePays = e.choixPaysEtude->currentText();
    etude.TexteVille = e.choixVilleEtude->currentText();
    etude.TexteDecalageLieu = e.decalageVilleEtude->text();
    // Only the zone index is read back; the zone entries themselves are rebuilt from the model by
    // montreZones.
    etude.zones.selection = e.choixZone->currentIndex();
}

void FenetrePrincipale::montrePanneauEtude()
{
    PanneauDateEtude& e = *panneauEtude_;
    const PanneauEtude& etude = contexte_.panneauEtude;
    e.dateEtude->ecrisDepuisCalendrier();
    e.decalageVilleEtude->setText(etude.TexteDecalageLieu);
    dateEtudeCorrigee_->setText(etude.TexteDateEtudeCorrigee);
    montreZones(e.choixZone, etude.zones);
    if (e.isVisible())
        e.adjustSize();
}

} // namespace principal
