-- Table AXES : les questions sur lesquelles deux textes d'un même palais pourraient se contredire.
-- Une phrase qui tranche l'une d'elles porte sa marque « ⟦axe+ …⟧ » (côté Plus) ou « ⟦axe- …⟧ » (côté
-- Moins) ; une phrase qui n'en tranche aucune, « ⟦0 …⟧ » (docs/lectures.md). Une section de palais
-- n'imprime qu'un côté de chaque axe, celui que la décision du palais a choisi.
-- Axe : le nom écrit dans les marques ; un axe est une seule question. Libelle : la question, telle
-- qu'une phrase la cite (« sur … »). Plus, Moins : les deux réponses, en groupes nominaux qui se
-- lisent après « : ». Faste : le côté que la tradition tient pour heureux (1 Plus, -1 Moins, 0 quand
-- aucun ne l'est : la Prospérité ou l'Obstacle n'y poussent pas). Ordre : rang de la ligne.
-- Les axes ajoutés pour un groupe de textes sont dans AXES_*.sql, lus après ce fichier.
CREATE TABLE AXES (
    Ordre INTEGER PRIMARY KEY,
    Axe TEXT NOT NULL UNIQUE,
    Libelle TEXT NOT NULL,
    Plus TEXT NOT NULL,
    Moins TEXT NOT NULL,
    Faste INTEGER NOT NULL CHECK (Faste IN (-1, 0, 1))
);
INSERT INTO AXES (Ordre, Axe, Libelle, Plus, Moins, Faste) VALUES
(1, 'enfants', 'le nombre des enfants', 'des enfants nombreux', 'peu d''enfants', 1),
(2, 'enfants_tot', 'le moment des naissances', 'des enfants venus tôt', 'des enfants venus tard', 0),
(3, 'fratrie', 'la taille de la fratrie', 'une fratrie nombreuse', 'une fratrie réduite', 1),
(4, 'fratrie_entente', 'l''entente entre frères et sœurs', 'une fratrie unie', 'des frères et sœurs en discorde', 1),
(5, 'fratrie_distance', 'la distance entre frères et sœurs', 'des frères et sœurs qui restent proches', 'des frères et sœurs dispersés ou perdus de vue', 1),
(6, 'parents_longevite', 'la longévité des parents', 'des parents qui vivent longtemps', 'un parent perdu tôt', 1),
(7, 'parents_proximite', 'le lien avec les parents', 'des parents proches et soutenants', 'des parents distants ou peu présents', 1),
(8, 'parents_union', 'l''union des parents', 'des parents unis', 'des parents séparés ou en discorde', 1),
(9, 'amis', 'la qualité des amitiés', 'des amis fidèles', 'des amitiés creuses ou intéressées', 1),
(10, 'collaborateurs', 'la loyauté des subordonnés et des collaborateurs', 'des collaborateurs loyaux', 'des collaborateurs infidèles', 1),
(11, 'reussite', 'l''âge de la réussite', 'une réussite précoce', 'une réussite tardive', 0),
(12, 'heritage', 'l''héritage reçu', 'des biens de famille reçus', 'peu ou rien à hériter', 1),
(13, 'heritage_garde', 'le sort des biens reçus', 'des biens de famille gardés et accrus', 'des biens de famille perdus ou dissipés', 1),
(14, 'fortune', 'la tenue de la fortune', 'une fortune stable qui s''accumule', 'une fortune instable qui fuit', 1),
(15, 'revenus', 'la régularité des revenus', 'des revenus réguliers', 'des revenus irréguliers ou fragiles', 1),
(16, 'lieu', 'le lieu où la vie s''accomplit', 'une vie qui s''accomplit près des siens', 'une vie qui s''accomplit au loin', 0),
(17, 'voyages', 'les déplacements', 'une vie sédentaire, qui voyage peu', 'des voyages fréquents', 0),
(18, 'mariage_age', 'l''âge du mariage', 'un mariage précoce', 'un mariage tardif', 0),
(19, 'mariage_duree', 'la durée de l''union', 'une union durable', 'une union rompue ou reprise', 1),
(20, 'mariage_entente', 'l''entente du couple', 'un couple heureux et uni', 'un couple tendu ou malheureux', 1),
(21, 'autorites', 'les rapports avec les autorités', 'des autorités favorables et protectrices', 'des démêlés avec les autorités', 1),
(22, 'sante', 'la constitution', 'une santé robuste', 'une santé fragile', 1),
(23, 'education', 'l''éducation reçue', 'une éducation souple et libre', 'une éducation stricte ou dure', 0),
(24, 'paix', 'la paix intérieure', 'une âme en paix', 'une âme inquiète ou tourmentée', 1),
(25, 'mondanites', 'la vie mondaine', 'une vie mondaine riche', 'une vie à l''écart des mondanités', 0),
(26, 'aides', 'les aides reçues', 'des aides constantes', 'peu d''aides, l''effort solitaire', 1),
(27, 'lignee', 'la lignée', 'une lignée nombreuse', 'une lignée peu fournie', 1);
