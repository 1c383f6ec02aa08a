#include "calendar/DecalageLieu.h"
#include "chart/AfficheTheme.h"
#include "exchange/ui/CommandesEchangeFenetre.h"
#include "inspector/ui/FenetreCaracteristiques.h"
#include "main/ui/EtiquetteEcourtee.h"
#include "main/ui/FenetreCommentaires.h"
#include "main/ui/FenetrePrincipale.h"
#include "main/ui/FenetrePrincipaleCommun.h"
#include "main/ui/FenetreVilles.h"
#include "main/ui/Images.h"
#include "main/ui/ModeleListePersonnes.h"
#include "main/ui/PanneauCaracteristiques.h"
#include "main/ui/PanneauDateEtude.h"
#include "main/ui/ZoneDate.h"
#include "persons/BasesDonnees.h"
#include "persons/Configuration.h"
#include "persons/Personne.h"
#include "persons/PremiereActivation.h"
#include "persons/Villes.h"
#include "platform/dialogs/ui/DialoguesQt.h"
#include "platform/dialogs/ui/TexteSimple.h"
#include "reports/ui/FenetreDocuments.h"
#include "reports/ui/FenetreRapport.h"
#include "shared/Environnement.h"
#include "shared/Journal.h"
#include "shared/Lieux.h"
#include "shared/PersonneCourante.h"
#include "shared/Texte.h"
#include "studies/ui/FenetreAstres.h"
#include "studies/ui/FenetrePalais.h"

#include <QComboBox>
#include <QLabel>

namespace principal
{

// Fenêtre principale : le panneau des caractéristiques de la personne (nom, sexe, date,
// heure et lieu de naissance, zones spéciales) et ses liens avec la fiche.

using namespace principal::fenetre;

namespace
{

// Les contrôles du panneau ne réagissent pas pendant qu'on le remplit : la personne qu'on
// quitte ne reçoit rien de la suivante, et inversement.
class SilencePanneau
{
public:
    explicit SilencePanneau(PanneauCaracteristiques& p)
    {
        for (QObject* o : std::initializer_list<QObject*>{
                 p.Identif[0], p.Identif[1], p.choixSexe[0], p.choixSexe[1], p.heureNaissance,
                 p.choixPaysNaissance, p.Ville, p.caseCorrige, p.choixZone})
            bloqueurs_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> bloqueurs_;
};

} // namespace

void FenetrePrincipale::remplitListesPays()
{
    QComboBox* naissance = panneauCaracteristiques_->choixPaysNaissance;
    QComboBox* etude = panneauEtude_->choixPaysEtude;
    const QSignalBlocker b1(naissance);
    const QSignalBlocker b2(etude);
    naissance->clear();
    etude->clear();
    for (const personnes::PaysListe& pays : personnes::PaysDeLaListe(donnees_.ListePays))
    {
        naissance->addItem(pays.nom, pays.numero);
        etude->addItem(pays.nom, pays.numero);
    }
    // Les deux listes sont dans l'ordre alphabétique.
    naissance->model()->sort(0);
    etude->model()->sort(0);
}

void FenetrePrincipale::changeZone(int index)
{
    if (contexte_.lieux.RemplissageZones)
        return;
    if (index == 1)
    {
        contexte_.reglages.ZoneDateEtude = panneauEtude_->choixZone->currentText().left(1);
        SauveConfig();
        Cal322_Click();
        return;
    }
    if (!panneauSurLigneCourante())
        return;
    if (auto fait = personnes::EcritChamps(
            donnees_.PERSONNE,
            {{QStringLiteral("ZONELIBRE"), panneauCaracteristiques_->choixZone->currentText().left(1)}});
        !fait)
    {
        signaleEchec(QStringLiteral("La zone de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    montreDecalageNaissance();
    PersonneDateClick();
}

void FenetrePrincipale::changePaysNaissance()
{
    if (choisitPaysNaissance())
        PersonneDateClick();
}

bool FenetrePrincipale::choisitPaysNaissance()
{
    QComboBox* pays = panneauCaracteristiques_->choixPaysNaissance;
    const int numero = pays->currentData().toInt();
    if (pays->currentIndex() < 0 || numero == NumPaysNaissanceChoisi)
        return false;
    NumPaysNaissanceChoisi = numero;
    ouvrePaysNaissance(numero, pays->currentText());
    // La ville et son décalage restent ceux d'avant jusqu'au choix d'une ville de ce pays.
    if (!panneauSurLigneCourante())
        return true;
    if (auto fait = personnes::EcritChamps(donnees_.PERSONNE, {{QStringLiteral("UNITEDECENIE"), numero}});
        !fait)
        signaleEchec(QStringLiteral("Le pays de naissance n'a pas été enregistré."), fait.erreur());
    return true;
}

FenetreVilles* FenetrePrincipale::fenetreVilles()
{
    if (fenetreVilles_)
        return fenetreVilles_;
    fenetreVilles_ = new FenetreVilles(donnees_.VillesNaissance, *dialogues_, this);
    connect(fenetreVilles_, &FenetreVilles::villeValidee, this, [this] { villeNaissanceValidee(); });
    connect(fenetreVilles_, &FenetreVilles::villesModifiees, this, [this] { villesModifiees(); });
    return fenetreVilles_;
}

void FenetrePrincipale::chercheVilleNaissance()
{
    fenetreVilles()->montre(panneauCaracteristiques_->Ville->text());
}

void FenetrePrincipale::villeNaissanceValidee()
{
    if (!panneauSurLigneCourante())
        return;
    const plateforme::Recordset& villes = donnees_.VillesNaissance;
    if (auto fait = personnes::ValideVille(contexte_, villes, donnees_.PERSONNE); !fait)
    {
        signaleEchec(QStringLiteral("La ville de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    panneauCaracteristiques_->decalageLieu->setText(
        texte::FormatDecimal2(villes.Fields(QStringLiteral("decalage")).toDouble()));
    {
        const QSignalBlocker bloque(panneauCaracteristiques_->Ville);
        panneauCaracteristiques_->Ville->setText(villes.Fields(QStringLiteral("Ville")).toString());
    }
    PersonneDateClick();
}

void FenetrePrincipale::villeTapee()
{
    if (lectureSeule_ || !panneauSurLigneCourante())
        return;
    plateforme::Recordset& p = donnees_.PERSONNE;
    const QString tape = texte::NettoieTexte(panneauCaracteristiques_->Ville->text());
    // La ville de la fiche, avec son décalage : rien n'a changé.
    if (tape == champTexte(p, "Ville") && calendrier::DecalageFiche(p.Fields(QStringLiteral("DECALAGE"))))
        return;
    if (personnes::PlaceSurVilleTapee(donnees_.VillesNaissance, tape))
    {
        villeNaissanceValidee();
        return;
    }
    // Une ville que le pays ne connaît pas n'a pas de décalage : celui de la ville d'avant ne
    // vaut plus, et aucun n'est deviné.
    if (auto fait = personnes::EcritChamps(p, {{QStringLiteral("Ville"), tape},
                                               {QStringLiteral("Noville"), 0},
                                               {QStringLiteral("DECALAGE"), QVariant()}});
        !fait)
    {
        signaleEchec(QStringLiteral("La ville de naissance n'a pas été enregistrée."), fait.erreur());
        return;
    }
    calendrier::CalculeDecalageNaissance(contexte_.lieux, p);
    if (!tape.isEmpty())
        dialogues_->message(
            QStringLiteral("Ville inconnue de la liste : choisissez-la, ou ajoutez-la avec sa "
                           "longitude, par le bouton « … »."),
            plateforme::Boutons::Ok, QStringLiteral("Ville de naissance"));
    PersonneDateClick();
}

void FenetrePrincipale::villesModifiees()
{
    // Les villes d'étude montrent le changement quand les deux lieux sont du même pays.
    if (donnees_.VillesEtude.estOuvert())
        if (auto relu = donnees_.VillesEtude.Requery(); !relu)
            qCWarning(journal::principal, "Villes d'étude : %s", qPrintable(relu.erreur().detail));
    remplitVillesEtude();
}

void FenetrePrincipale::dateIllisible(const QString& message)
{
    dialogues_->message(message, plateforme::Boutons::Ok, QStringLiteral("Avertissement"));
}

void FenetrePrincipale::MajCarac(const QString& NomSel)
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const bool surUneLigne = p.estOuvert() && !p.estBOF() && !p.estEOF();
    bool paysConnu = false;
    {
        const SilencePanneau silence(c);
        // Une autre personne : la décennie fixée et l'avertissement de l'heure solaire étaient ceux
        // de la précédente. Tout ce qui change de personne (liste, flèches, ajout, suppression,
        // autre liste, import) la montre par ici ; le nom corrigé de la même personne, non.
        const personnes::IdPersonne montree = surUneLigne ? p.Bookmark() : -1;
        if (p.table() != listeAffichee_ || montree != personneAffichee_)
        {
            contexte_.modes.DecennieFixee = false;
            contexte_.personne.AvertiHeureSolaire = false;
        }
        listeAffichee_ = p.table();
        personneAffichee_ = montree;
        // Les cases liées : nom, prénom (et ville plus bas).
        // Un nom enregistré plus long que le champ (base ancienne) se montre entier : la boîte
        // ne le coupe pas, ce qui l'écrirait coupé en quittant la personne.
        for (const auto& [boite, champ] : {std::pair{c.Identif[0], "Nom"}, std::pair{c.Identif[1], "Prenom"}})
        {
            const QString valeur = p.Fields(QString::fromLatin1(champ)).toString();
            boite->setMaxLength(std::max(personnes::kLongueurMaxNom, int(valeur.size())));
            boite->setText(valeur);
        }
        if (!surUneLigne)
        {
            c.Ville->clear();
            montreCommentaire(QVariant());
            legendePersonne_->clear();
            statut_->clear();
            return;
        }
        montreCommentaire(p.Fields(QStringLiteral("Commentaires")));

        // Une personne jamais dressée n'a ni année chinoise ni destin : l'en-tête la nomme seulement
        // et la barre d'état se vide, plutôt que de garder ceux de la personne d'avant.
        legendePersonne_->setText(texte::Typographie(personnes::EnTetePersonne(NomSel, p).value_or(NomSel)));
        const QString destin = champTexte(p, "Destin");
        statut_->setText(destin.isEmpty() ? QString() : QStringLiteral("Destin\u00A0: ") + destin);

        c.choixSexe[personnes::EstHomme(p.Fields(QStringLiteral("sexe"))) ? 0 : 1]->setChecked(true);

        // L'heure puis la date ; une valeur absente n'est pas remplacée par celle de la personne
        // d'avant.
        const auto heure = personnes::HeureChamp(p.Fields(QStringLiteral("heure")));
        heureInconnue_ = !heure;
        c.heureNaissance->setTime(heure ? QTime(heure->heure(), heure->minute()) : QTime(0, 0));
        // La date et le calendrier de naissance.
        if (const auto date = personnes::DateChamp(p.Fields(QStringLiteral("Date"))))
            c.DateNaissance->setDate(*date);
        else
            c.DateNaissance->vide();

        c.caseCorrige->setChecked(personnes::EstCorrigee(p.Fields(QStringLiteral("CORRIGE"))));

        paysConnu = paysNaissanceChoisi();
        afficheVilleNaissance();
        montreDecalageNaissance();

        // Les images du signe et du compagnon de route, quand le thème a été dressé.
        auto montreSigne = [&](QLabel* image, const char* champ, const char* bulle, const char* etiquette)
        {
            const int n = personnes::EntierChamp(p.Fields(QString::fromLatin1(champ))).value_or(0);
            image->setVisible(n > 0);
            image->setProperty("cle", n > 0 ? QStringLiteral("S") + QString::number(n) : QString());
            if (n <= 0)
                return;
            image->setPixmap(principal::images::Signe(n, QSize(72, 56)));
            image->setToolTip(plateforme::BulleSimple(champTexte(p, bulle)));
            image->setProperty("tag", p.Fields(QString::fromLatin1(etiquette)).toString());
        };
        montreSigne(c.imageSigne, "SECTEURPERSO", "ANNEECHIN", "NUMMOISCHIN");
        montreSigne(c.imageCompagnon, "HEURECHIN", "Remarque", "NUMJOURCHIN");
    }
    // Les réactions du panneau, une fois, avec les valeurs de la personne montrée ; l'heure
    // corrigée est refaite par l'appelant.
    changeSexe();
    if (paysConnu)
        choisitPaysNaissance();
}

void FenetrePrincipale::montreDecalageNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    const QVariant decalage = p.Fields(QStringLiteral("DECALAGE"));
    if (!decalage.isNull() && !decalage.toString().trimmed().isEmpty())
    {
        panneauCaracteristiques_->decalageLieu->setText(texte::FormatDecimal2(decalage.toDouble()));
        calendrier::CalculeDecalageNaissance(contexte_.lieux, p);
    }
    else
        panneauCaracteristiques_->decalageLieu->setText(QStringLiteral("0.00"));
}

bool FenetrePrincipale::paysNaissanceChoisi()
{
    plateforme::Recordset& listePays = donnees_.ListePays;
    const int numero =
        personnes::EntierChamp(donnees_.PERSONNE.Fields(QStringLiteral("UNITEDECENIE"))).value_or(0);
    const bool trouve = numero != 0 ? listePays.FindFirst(QStringLiteral("NumPays"), qlonglong(numero))
                                    : listePays.FindFirst(QStringLiteral("Pays"), QStringLiteral("France"));
    if (!trouve)
        return false;
    const QString pays = champTexte(listePays, "Pays");
    panneauCaracteristiques_->choixPaysNaissance->setCurrentIndex(
        panneauCaracteristiques_->choixPaysNaissance->findText(pays));
    ouvrePaysNaissance(listePays.Fields(QStringLiteral("NumPays")).toInt(), pays);
    return true;
}

void FenetrePrincipale::ouvrePaysNaissance(int numero, const QString& pays)
{
    if (numero == NumPaysOuvert)
        return;
    NumPaysOuvert = numero;
    periodesNaissance_.clear();
    if (auto ouvert = personnes::Open_Bdd_Pays(donnees_, contexte_.environnement.RepertoireAppli, pays);
        !ouvert)
        qCWarning(journal::principal, "Pays de naissance : %s", qPrintable(ouvert.erreur().detail));
    else if (auto periodes = calendrier::LisPeriodes(donnees_.CORRDATE); !periodes)
        qCWarning(journal::principal, "Heures légales de %s : %s", qPrintable(pays),
                  qPrintable(periodes.erreur().detail));
    else
        periodesNaissance_ = std::move(periodes).valeur();
}

void FenetrePrincipale::afficheVilleNaissance()
{
    plateforme::Recordset& p = donnees_.PERSONNE;
    QLineEdit* boite = panneauCaracteristiques_->Ville;
    const QVariant ville = p.Fields(QStringLiteral("Ville"));
    if (!ville.isNull())
    {
        boite->setText(ville.toString());
        return;
    }
    const auto noville = personnes::EntierChamp(p.Fields(QStringLiteral("Noville")));
    if (noville && *noville == 0)
    {
        boite->clear();
        return;
    }
    // Sans nom ni numéro trouvé, la première ville du pays.
    plateforme::Recordset& villes = donnees_.VillesNaissance;
    if (!villes.estOuvert() || villes.RecordCount() == 0)
        return;
    if (!noville || !villes.FindFirst(QStringLiteral("numville"), qlonglong(*noville)))
        villes.MoveFirst();
    boite->setText(villes.Fields(QStringLiteral("Ville")).toString());
    if (auto fait = personnes::EcritChamps(
            p, {{QStringLiteral("DECALAGE"), villes.Fields(QStringLiteral("decalage"))}});
        !fait)
        qCWarning(journal::principal, "Décalage de la ville : %s", qPrintable(fait.erreur().detail));
    calendrier::CalculeDecalageNaissance(contexte_.lieux, p);
}

void FenetrePrincipale::changeSexe()
{
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const bool femme = c.choixSexe[1]->isChecked();
    c.imageSexe->setPixmap(principal::images::Sexe(!femme));
    // Les périodes d'étude lisent le sexe dans le panneau de naissance.
    contexte_.panneauNaissance.Homme = !femme;
    if (femme == FemmeCourante || !panneauSurLigneCourante())
        return;
    FemmeCourante = femme;
    if (auto fait = personnes::EcritChamps(
            donnees_.PERSONNE, {{QStringLiteral("sexe"), femme ? QStringLiteral("F") : QStringLiteral("M")}});
        !fait)
        signaleEchec(QStringLiteral("Le sexe de la personne n'a pas été enregistré."), fait.erreur());
}

bool FenetrePrincipale::panneauSurLigneCourante() const
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    return personneAffichee_ >= 0 && p.estOuvert() && !p.estBOF() && !p.estEOF() &&
           p.table() == listeAffichee_ && p.Bookmark() == personneAffichee_;
}

void FenetrePrincipale::ecritChampsLies()
{
    if (lectureSeule_ || !panneauSurLigneCourante())
        return;
    // Une date en cours de frappe est enregistrée avec le reste.
    panneauCaracteristiques_->DateNaissance->quitteZone();
    SauvComment();
    const PanneauCaracteristiques& c = *panneauCaracteristiques_;
    auto fait = personnes::EcritChamps(donnees_.PERSONNE, {{QStringLiteral("Nom"), c.Identif[0]->text()},
                                                           {QStringLiteral("Prenom"), c.Identif[1]->text()},
                                                           {QStringLiteral("Ville"), c.Ville->text()}});
    if (!fait)
        signaleEchec(QStringLiteral("La personne n'a pas été enregistrée."), fait.erreur());
}

void FenetrePrincipale::PersonneDateClick()
{
    // Une heure inconnue n'est pas celle qu'affiche le panneau : rien n'est corrigé ni écrit.
    if (lectureSeule_ || heureInconnue_ || !panneauSurLigneCourante())
        return;
    lisPanneauNaissance();
    const calendrier::VilleCourante ville = villeNaissance();
    const plateforme::Recordset& fiche = donnees_.PERSONNE;
    const auto corrigee = calendrier::CorrigeDate(
        contexte_.lieux, contexte_.panneauNaissance,
        panneauCaracteristiques_->caseCorrige->isChecked() ? 1 : 0, periodesNaissance_, ville,
        fiche.Fields(QStringLiteral("ZONELIBRE")), fiche.Fields(QStringLiteral("DECALAGE")));
    montrePanneauNaissance();
    if (!corrigee)
    {
        dialogues_->message(corrigee.erreur().message, plateforme::Boutons::Ok,
                            QStringLiteral("Avertissement"));
        return;
    }
    if (const auto& avertissement = corrigee.valeur())
        montre(*avertissement);
    if (const auto fait = personnes::EcritNaissance(donnees_.PERSONNE, contexte_.panneauNaissance); !fait)
        signaleEchec(QStringLiteral("La date de naissance n'a pas été enregistrée."), fait.erreur());
}

calendrier::VilleCourante FenetrePrincipale::villeNaissance()
{
    const plateforme::Recordset& p = donnees_.PERSONNE;
    if (personnes::PlaceSurVilleNaissance(donnees_.VillesNaissance, p.Fields(QStringLiteral("Noville")),
                                          panneauCaracteristiques_->Ville->text()))
        return calendrier::LisVilleCourante(donnees_.VillesNaissance);
    // Sans ville de la table, la zone vient de la fiche (celle que l'utilisateur a choisie), et
    // la longitude du décalage de la fiche.
    calendrier::VilleCourante sansVille;
    sansVille.decalage = calendrier::DecalageFiche(p.Fields(QStringLiteral("DECALAGE"))).value_or(0.0);
    return sansVille;
}

void FenetrePrincipale::lisPanneauNaissance()
{
    const PanneauCaracteristiques& c = *panneauCaracteristiques_;
    PanneauNaissance& n = contexte_.panneauNaissance;
    // La date retenue, non les chiffres encore en cours de frappe.
    n.Date = c.DateNaissance->dateRetenue();
    n.Heure = heureDe(c.heureNaissance);
    n.Corrige = c.caseCorrige->isChecked();
    n.Homme = c.choixSexe[0]->isChecked();
    n.TexteDecalageLieu = c.decalageLieu->text();
    n.zones.selection = c.choixZone->currentIndex();
}

void FenetrePrincipale::montrePanneauNaissance()
{
    PanneauCaracteristiques& c = *panneauCaracteristiques_;
    const PanneauNaissance& n = contexte_.panneauNaissance;
    c.decalageLieu->setText(n.TexteDecalageLieu);
    c.dateCorrigee->setText(n.TexteDateCorrigee);
    c.correctionSaison->setText(n.TexteCorrectionSaison);
    c.cadreZones->setEnabled(n.CadreZonesActif);
    montreZones(c.choixZone, n.zones);
}

void FenetrePrincipale::cliqueSigne(bool compagnon)
{
    const QLabel* image =
        compagnon ? panneauCaracteristiques_->imageCompagnon : panneauCaracteristiques_->imageSigne;
    const auto num = personnes::EntierChamp(image->property("tag"));
    if (!num || !donnees_.Arbre.FindFirst(QStringLiteral("num"), *num))
        qCWarning(journal::principal, "Description du signe : aucun couple %s dans ARBRES",
                  qUtf8Printable(image->property("tag").toString()));
    rapports::FenetreDocuments::Montre(
        fenetreDocuments_, compagnon ? rapports::GenreDocument::Compagnon : rapports::GenreDocument::Signe,
        contexte_, donnees_, *dialogues_, this);
}

} // namespace principal
